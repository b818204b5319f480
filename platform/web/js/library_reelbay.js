// What the game's C++ asks of the page: pictures and text rasterised by the browser into
// WebGL textures, Web Audio playback, the page's life-cycle events and the sync of the
// player's folder to IndexedDB. Linked into reelbay.js with --js-library.
mergeInto(LibraryManager.library, {
  $ReelBayPage__deps: ['$GL', '$FS', '$IDBFS'],
  // The library's objects are written out as source text, so the tables are made here. Also
  // what reelbay-api.js waits on (the pictures still loading, a sync of the player's folder)
  // and the audio context's state, for the page's tests.
  $ReelBayPage__postset:
      "ReelBayPage.pictures = new Map(); ReelBayPage.pending = new Set(); ReelBayPage.texts = new Map();" +
      "ReelBayPage.dropWhenLoaded = new Set();" +
      "Module['reelbayPictureCount'] = function() { return ReelBayPage.pictures.size; };" +
      "Module['reelbayPicturesLoaded'] = function() { return Promise.all(Array.from(ReelBayPage.pending)); };" +
      "Module['reelbaySync'] = function() { return new Promise(function(done) { ReelBayPage.sync(done); }); };" +
      "Module['reelbayAudioState'] = function() { return ReelBayPage.audio ? ReelBayPage.audio.ctx.state : 'none'; };",
  $ReelBayPage: {
    pictures: null,       // Map "name@side" -> texture id (0 while loading, -1 when it failed)
    pending: null,        // Set of the promises of pictures still loading
    dropWhenLoaded: null, // Set of keys let go while still loading
    texts: null,          // Map "size|text" -> {id, w, h, used}
    textFrame: 0,
    measureCanvas: null,
    audio: null,          // {ctx, master, buffers, channels}
    syncing: false,
    syncAgain: false,
    syncWaiters: [],
    // The player's folder (reelbay-api.js mounts it, WebMain.cpp saves there) and our own
    // connection to the IndexedDB database IDBFS keeps it in.
    saveFolder: '/save',
    saveDb: null,
    // The sync running ({transaction, blocked}): an answer for any other one comes too late.
    saveRun: null,
    // How long a sync may go unanswered before it counts as failed; a healthy one takes
    // milliseconds, a full or cleared storage answers as quickly.
    saveTimeoutMs: 8000,

    // A texture of the canvas's pixels, registered with emscripten's GL so C++ binds it by id.
    upload: function(source) {
      var gl = GLctx;
      var id = GL.getNewId(GL.textures);
      var texture = gl.createTexture();
      texture.name = id;
      GL.textures[id] = texture;
      gl.bindTexture(gl.TEXTURE_2D, texture);
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, source);
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      gl.bindTexture(gl.TEXTURE_2D, null);
      return id;
    },
    release: function(id) {
      if (id > 0 && GL.textures[id]) {
        GLctx.deleteTexture(GL.textures[id]);
        GL.textures[id] = null;
      }
    },
    font: function(px) { return px + 'px Comfortaa, sans-serif'; },
    // A 2D canvas the CPU draws, for pictures and lines that become textures: a canvas the
    // GPU draws would cost a round trip through the GPU for each one (with no GPU, as in
    // SwiftShader, half a second for a star), and the texture reads it back at once anyway.
    canvas2d: function() {
      var canvas = document.createElement('canvas');
      return canvas.getContext('2d', {willReadFrequently: true});
    },
    // Starts a sync of the player's folder to IndexedDB; a sync asked for while one runs
    // follows it, so the last state always reaches the storage. Every sync ends: each waiter
    // hears whether it saved, and the page (Module.reelbaySaveProblem) hears what went wrong
    // ('full', 'failed') or that saving works again (null). A sync the browser leaves
    // unanswered for saveTimeoutMs has failed: what it still had open is given up, and the
    // next sync starts on a new connection. A tab that no longer owns the save
    // (Module.reelbayOwnsSave, reelbay-api.js) writes nothing.
    sync: function(done) {
      var page = ReelBayPage;
      if (done) page.syncWaiters.push(done);
      var owns = Module['reelbayOwnsSave'];
      if (owns && !owns()) {
        var refused = page.syncWaiters;
        page.syncWaiters = [];
        refused.forEach(function(w) { w(false); });
        return;
      }
      if (page.syncing) { page.syncAgain = true; return; }
      page.syncing = true;
      var waiters = page.syncWaiters;
      page.syncWaiters = [];
      var run = {transaction: null, blocked: false};
      page.saveRun = run;
      var end = function(error) {
        if (page.saveRun !== run) return;
        page.saveRun = null;
        clearTimeout(timer);
        page.syncing = false;
        if (error) console.error('reelbay: cannot save the player\'s folder to the browser\'s storage: ' + error);
        var problem = Module['reelbaySaveProblem'];
        if (problem) problem(!error ? null : error.name === 'QuotaExceededError' ? 'full' : 'failed');
        waiters.forEach(function(w) { w(!error); });
        if (page.syncAgain) { page.syncAgain = false; page.sync(null); }
      };
      var timer = setTimeout(function() {
        if (run.transaction) {
          try { run.transaction.abort(); } catch (e) { /* it has ended after all */ }
        }
        page.closeSaveDb();
        end(new Error(run.blocked
            ? 'another connection to the database holds its opening up'
            : 'the browser did not answer within ' + page.saveTimeoutMs / 1000 + ' s'));
      }, page.saveTimeoutMs);
      page.saveFolderOnce(run, false, end);
    },
    // One write of the folder, and once more on a new connection if it fails: the browser
    // closes the old one when the site's storage is cleared under the page, and the first
    // open after that fails as well. A write on the connection kept from an earlier sync is
    // not a try of its own: the browser may have closed it before the page heard.
    saveFolderOnce: function(run, retried, done) {
      var page = ReelBayPage;
      page.openSaveDb(run, function(error, db, kept) {
        var finish = function(error) {
          if (error && (kept || !retried)) {
            page.closeSaveDb();
            page.saveFolderOnce(run, retried || !kept, done);
          } else {
            done(error);
          }
        };
        if (error) return finish(error);
        try {
          page.writeFolder(run, db, finish);
        } catch (e) {
          finish(e);
        }
      });
    },
    // Our connection (`kept`), or a new one. A sync that was given up hears nothing more: a
    // connection that opens for it late is closed again.
    openSaveDb: function(run, done) {
      var page = ReelBayPage;
      if (page.saveDb) return done(null, page.saveDb, true);
      var request;
      try {
        request = IDBFS.indexedDB().open(page.saveFolder, IDBFS.DB_VERSION);
      } catch (e) {
        return done(e);
      }
      // A database cleared under the page comes back empty: it is laid out as IDBFS lays it.
      request.onupgradeneeded = function() {
        var db = request.result;
        var store = db.objectStoreNames.contains(IDBFS.DB_STORE_NAME)
            ? request.transaction.objectStore(IDBFS.DB_STORE_NAME)
            : db.createObjectStore(IDBFS.DB_STORE_NAME);
        if (!store.indexNames.contains('timestamp')) store.createIndex('timestamp', 'timestamp', {unique: false});
      };
      // Another connection at an older version that does not close: the open waits for it.
      request.onblocked = function() { run.blocked = true; };
      request.onsuccess = function() {
        var db = request.result;
        if (page.saveRun !== run) return db.close();
        db.onclose = function() { if (page.saveDb === db) page.saveDb = null; };
        // Ours must not hold up another page's upgrade or deletion of the database in turn.
        db.onversionchange = function() {
          db.close();
          if (page.saveDb === db) page.saveDb = null;
        };
        page.saveDb = db;
        done(null, db, false);
      };
      request.onerror = function(e) {
        e.preventDefault();
        if (page.saveRun === run) done(request.error);
      };
    },
    closeSaveDb: function() {
      var page = ReelBayPage;
      if (page.saveDb) page.saveDb.close();
      page.saveDb = null;
    },
    // The folder's files that differ from the stored ones are put, the stored ones no longer in
    // the folder deleted, in one transaction: entries as IDBFS writes them, so FS.syncfs reads
    // them at the next start. IDBFS's own sync is not used for this: it never reports a
    // transaction that ends in `abort`, which is how a full storage ends one.
    //
    // The write ends at the first of: its completion, its abort, an error of one of its
    // requests, the browser closing the connection. A transaction taken on a connection the
    // browser has just closed (the storage cleared, its close event not yet here) reports an
    // error and then neither completes nor aborts.
    writeFolder: function(run, db, done) {
      var page = ReelBayPage;
      var local;
      var failure = null;
      IDBFS.getLocalSet({mountpoint: page.saveFolder}, function(error, set) { failure = error; local = set; });
      if (failure) return done(failure);
      var transaction;
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      } catch (e) {
        return done(e);
      }
      var ended = false;
      var end = function(error) {
        if (ended) return;
        ended = true;
        db.removeEventListener('close', closed);
        if (run.transaction === transaction) run.transaction = null;
        if (page.saveRun === run) done(error);
      };
      var closed = function() { end(new Error('the browser closed the connection to the database')); };
      db.addEventListener('close', closed);
      run.transaction = transaction;
      transaction.oncomplete = function() { end(null); };
      transaction.onabort = function() {
        end(failure || transaction.error || new Error('the browser gave up the write'));
      };
      transaction.onerror = function(event) {
        var error = event.target.error;
        try { transaction.abort(); } catch (e) { /* already ending */ }
        end(failure || error || new Error('a request of the write failed'));
      };
      var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      var stored = {};
      store.index('timestamp').openKeyCursor().onsuccess = function(event) {
        var cursor = event.target.result;
        if (cursor) {
          stored[cursor.primaryKey] = cursor.key;
          cursor.continue();
          return;
        }
        try {
          Object.keys(local.entries).forEach(function(path) {
            var time = stored[path];
            if (time && time.getTime() === local.entries[path]['timestamp'].getTime()) return;
            IDBFS.loadLocalEntry(path, function(error, entry) {
              if (error) throw error;
              store.put(entry, path);
            });
          });
          Object.keys(stored).forEach(function(path) {
            if (!(path in local.entries)) store.delete(path);
          });
        } catch (e) {
          failure = e;
          transaction.abort();
        }
      };
    },
    audioContext: function() {
      var page = ReelBayPage;
      if (!page.audio) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return null;
        var ctx = new Context();
        // The desktop's master bus (engine/audio/MasterBus.h): the sum is driven up by +2 dB
        // (kDrive) and a peak limiter holds it at −1.5 dBFS (kCeiling), so the mix reads about
        // −16 LUFS here too and a crowded moment does not clip.
        var master = ctx.createGain();
        var drive = ctx.createGain();
        drive.gain.value = 1.2589;
        var limiter = ctx.createDynamicsCompressor();
        limiter.threshold.value = -1.5;
        limiter.knee.value = 0;
        limiter.ratio.value = 20;
        limiter.attack.value = 0.0015;
        limiter.release.value = 0.1;
        master.connect(drive);
        drive.connect(limiter);
        limiter.connect(ctx.destination);
        page.audio = {ctx: ctx, master: master, buffers: new Map(), channels: new Map(), paused: false};
      }
      return page.audio;
    },
    channel: function(id) {
      var audio = ReelBayPage.audioContext();
      if (!audio) return null;
      var channel = audio.channels.get(id);
      if (!channel) {
        var gain = audio.ctx.createGain();
        gain.connect(audio.master);
        channel = {gain: gain, source: null, playing: false, shots: new Set()};
        audio.channels.set(id, channel);
      }
      return channel;
    },
  },

  // The texture of picture `path` with its longer side `side` pixels: its id once the
  // browser has drawn it, 0 while it loads, -1 when it cannot be read.
  reelbay_js_picture__deps: ['$ReelBayPage'],
  reelbay_js_picture: function(keyPtr, pathPtr, side) {
    var page = ReelBayPage;
    var key = UTF8ToString(keyPtr);
    var known = page.pictures.get(key);
    if (known !== undefined) return known;
    var path = UTF8ToString(pathPtr);
    page.pictures.set(key, 0);
    var bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      console.warn('reelbay: cannot read ' + path);
      page.pictures.set(key, -1);
      return -1;
    }
    var url = URL.createObjectURL(new Blob([bytes], {type: 'image/svg+xml'}));
    var image = new Image();
    var loaded = new Promise(function(resolve) {
      image.onload = function() {
        var w = image.naturalWidth, h = image.naturalHeight;
        if (!(w > 0 && h > 0)) { w = side; h = side; }
        var scale = side / Math.max(w, h);
        var ctx = page.canvas2d();
        var canvas = ctx.canvas;
        canvas.width = Math.max(1, Math.round(w * scale));
        canvas.height = Math.max(1, Math.round(h * scale));
        ctx.drawImage(image, 0, 0, canvas.width, canvas.height);
        if (page.dropWhenLoaded.delete(key)) {
          page.pictures.delete(key);
        } else {
          page.pictures.set(key, page.upload(canvas));
        }
        URL.revokeObjectURL(url);
        resolve();
      };
      image.onerror = function() {
        console.warn('reelbay: the browser cannot draw ' + path);
        page.pictures.set(key, -1);
        URL.revokeObjectURL(url);
        resolve();
      };
    });
    page.pending.add(loaded);
    loaded.then(function() { page.pending.delete(loaded); });
    image.src = url;
    return 0;
  },

  // Forgets every picture (the canvas changed its size a lot: they are drawn again to fit).
  reelbay_js_forget_pictures__deps: ['$ReelBayPage'],
  reelbay_js_forget_pictures: function() {
    var page = ReelBayPage;
    page.pictures.forEach(function(id) { page.release(id); });
    page.pictures.clear();
  },

  // Gives back the texture of one raster ("name@side"); a raster still loading is dropped
  // when it arrives.
  reelbay_js_forget_picture__deps: ['$ReelBayPage'],
  reelbay_js_forget_picture: function(keyPtr) {
    var page = ReelBayPage;
    var key = UTF8ToString(keyPtr);
    var id = page.pictures.get(key);
    if (id === undefined) return;
    if (id === 0) page.dropWhenLoaded.add(key);
    page.release(id);
    page.pictures.delete(key);
  },

  // The WebGL context was lost and is back empty: the ids the tables hold name nothing any more,
  // so they are dropped without a delete, and every picture and line is drawn again when asked.
  reelbay_js_textures_lost__deps: ['$ReelBayPage'],
  reelbay_js_textures_lost: function() {
    var page = ReelBayPage;
    var forget = function(id) { if (id > 0) GL.textures[id] = null; };
    page.pictures.forEach(forget);
    page.pictures.clear();
    page.texts.forEach(function(line) { forget(line.id); });
    page.texts.clear();
  },

  // Width and height of a line of text at `px` pixels, into out[0], out[1] (floats).
  reelbay_js_text_measure__deps: ['$ReelBayPage'],
  reelbay_js_text_measure: function(textPtr, px, out) {
    var page = ReelBayPage;
    if (!page.measureCanvas) page.measureCanvas = document.createElement('canvas').getContext('2d');
    var ctx = page.measureCanvas;
    ctx.font = page.font(px);
    var m = ctx.measureText(UTF8ToString(textPtr));
    var h = (m.fontBoundingBoxAscent || px * 0.9) + (m.fontBoundingBoxDescent || px * 0.25);
    HEAPF32[out >> 2] = m.width;
    HEAPF32[(out >> 2) + 1] = h;
  },

  // A texture of the line in white at `px` pixels (tinted when drawn); its size into
  // out[0], out[1] (ints).
  reelbay_js_text_texture__deps: ['$ReelBayPage'],
  reelbay_js_text_texture: function(textPtr, px, out) {
    var page = ReelBayPage;
    var text = UTF8ToString(textPtr);
    var key = px + '|' + text;
    var line = page.texts.get(key);
    if (!line) {
      var ctx = page.canvas2d();
      var canvas = ctx.canvas;
      ctx.font = page.font(px);
      var m = ctx.measureText(text);
      var ascent = m.fontBoundingBoxAscent || px * 0.9;
      var descent = m.fontBoundingBoxDescent || px * 0.25;
      canvas.width = Math.max(1, Math.ceil(m.width) + 2);
      canvas.height = Math.max(1, Math.ceil(ascent + descent));
      ctx.font = page.font(px);
      ctx.fillStyle = '#fff';
      ctx.textBaseline = 'alphabetic';
      ctx.fillText(text, 1, ascent);
      line = {id: page.upload(canvas), w: canvas.width, h: canvas.height, used: 0};
      page.texts.set(key, line);
    }
    line.used = page.textFrame;
    HEAP32[out >> 2] = line.w;
    HEAP32[(out >> 2) + 1] = line.h;
    return line.id;
  },

  // Lines not drawn for a second are dropped.
  reelbay_js_text_end_frame__deps: ['$ReelBayPage'],
  reelbay_js_text_end_frame: function() {
    var page = ReelBayPage;
    page.textFrame++;
    if (page.textFrame % 60 !== 0) return;
    page.texts.forEach(function(line, key) {
      if (page.textFrame - line.used > 60) {
        page.release(line.id);
        page.texts.delete(key);
      }
    });
  },

  // Sound: clips arrive once as 16-bit interleaved samples and become AudioBuffers.
  reelbay_js_audio_clip__deps: ['$ReelBayPage'],
  reelbay_js_audio_clip: function(namePtr, samples, frames, channels, rate) {
    var audio = ReelBayPage.audioContext();
    if (!audio || frames <= 0) return;
    var buffer = audio.ctx.createBuffer(channels, frames, rate);
    var base = samples >> 1;
    for (var c = 0; c < channels; c++) {
      var data = buffer.getChannelData(c);
      for (var i = 0; i < frames; i++) data[i] = HEAP16[base + i * channels + c] / 32768;
    }
    audio.buffers.set(UTF8ToString(namePtr), buffer);
  },

  reelbay_js_audio_play__deps: ['$ReelBayPage'],
  reelbay_js_audio_play: function(id, namePtr, volume, loop) {
    var channel = ReelBayPage.channel(id);
    if (!channel) return;
    var audio = ReelBayPage.audio;
    var buffer = audio.buffers.get(UTF8ToString(namePtr));
    if (channel.source) { channel.source.onended = null; channel.source.stop(); }
    channel.source = null;
    channel.playing = false;
    if (!buffer) return;
    var source = audio.ctx.createBufferSource();
    source.buffer = buffer;
    source.loop = !!loop;
    source.connect(channel.gain);
    channel.gain.gain.value = volume;
    source.onended = function() { if (channel.source === source) channel.playing = false; };
    source.start();
    channel.source = source;
    channel.playing = true;
  },

  reelbay_js_audio_one_shot__deps: ['$ReelBayPage'],
  reelbay_js_audio_one_shot: function(id, namePtr, volume) {
    var channel = ReelBayPage.channel(id);
    if (!channel) return;
    var audio = ReelBayPage.audio;
    var buffer = audio.buffers.get(UTF8ToString(namePtr));
    if (!buffer) return;
    var source = audio.ctx.createBufferSource();
    var gain = audio.ctx.createGain();
    gain.gain.value = volume;
    source.buffer = buffer;
    source.connect(gain);
    gain.connect(audio.master);
    var shot = {source: source, gain: gain};
    channel.shots.add(shot);
    source.onended = function() { channel.shots.delete(shot); gain.disconnect(); };
    source.start();
  },

  reelbay_js_audio_stop__deps: ['$ReelBayPage'],
  reelbay_js_audio_stop: function(id) {
    var audio = ReelBayPage.audio;
    var channel = audio && audio.channels.get(id);
    if (!channel) return;
    if (channel.source) { channel.source.onended = null; channel.source.stop(); }
    channel.source = null;
    channel.playing = false;
    channel.shots.forEach(function(shot) { shot.source.onended = null; shot.source.stop(); shot.gain.disconnect(); });
    channel.shots.clear();
  },

  reelbay_js_audio_close__deps: ['$ReelBayPage', 'reelbay_js_audio_stop'],
  reelbay_js_audio_close: function(id) {
    var audio = ReelBayPage.audio;
    if (!audio || !audio.channels.has(id)) return;
    _reelbay_js_audio_stop(id);
    audio.channels.get(id).gain.disconnect();
    audio.channels.delete(id);
  },

  reelbay_js_audio_volume__deps: ['$ReelBayPage'],
  reelbay_js_audio_volume: function(id, volume) {
    var channel = ReelBayPage.channel(id);
    if (channel) channel.gain.gain.value = volume;
  },

  reelbay_js_audio_master__deps: ['$ReelBayPage'],
  reelbay_js_audio_master: function(volume) {
    var audio = ReelBayPage.audioContext();
    if (audio) audio.master.gain.value = volume;
  },

  // Whether the channel's own clip still sounds (a clip that is not looped ends by itself).
  reelbay_js_audio_playing__deps: ['$ReelBayPage'],
  reelbay_js_audio_playing: function(id) {
    var audio = ReelBayPage.audio;
    var channel = audio && audio.channels.get(id);
    return channel && channel.playing ? 1 : 0;
  },

  // Pausing freezes every source where it is; resuming goes on (once the player has tapped:
  // browsers start sound only from a gesture).
  reelbay_js_audio_pause__deps: ['$ReelBayPage'],
  reelbay_js_audio_pause: function(paused) {
    var audio = ReelBayPage.audioContext();
    if (!audio) return;
    audio.paused = !!paused;
    if (paused) audio.ctx.suspend();
    else if (audio.unlocked) audio.ctx.resume();
  },

  // The safe area's insets in CSS pixels (left, top, right, bottom): the page's --safe-*
  // properties, which hold env(safe-area-inset-*). Read again only when the page's size
  // changes (a turn of the phone), not every frame.
  reelbay_js_safe_area: function(out) {
    var page = Module['reelbaySafeArea'];
    if (!page) {
      page = Module['reelbaySafeArea'] = {insets: null};
      var forget = function() { page.insets = null; };
      window.addEventListener('resize', forget);
      window.addEventListener('orientationchange', forget);
    }
    if (!page.insets) {
      var style = getComputedStyle(document.documentElement);
      page.insets = ['left', 'top', 'right', 'bottom'].map(function(side) {
        var value = parseFloat(style.getPropertyValue('--safe-' + side));
        return isFinite(value) && value > 0 ? value : 0;
      });
    }
    for (var i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = page.insets[i];
  },

  // The page's life: the first tap lets sound start; hiding and closing the page pause the
  // game and save it (visibilitychange also comes through html5.h; pagehide has no callback
  // there).
  reelbay_js_listen_page__deps: ['$ReelBayPage'],
  reelbay_js_listen_page: function() {
    var unlock = function() {
      var audio = ReelBayPage.audioContext();
      if (!audio) return;
      audio.unlocked = true;
      if (!audio.paused) audio.ctx.resume();
      if (audio.ctx.state === 'running') {
        ['touchend', 'mouseup', 'keydown'].forEach(function(type) {
          window.removeEventListener(type, unlock, true);
        });
      }
    };
    ['touchend', 'mouseup', 'keydown'].forEach(function(type) { window.addEventListener(type, unlock, true); });
    window.addEventListener('pagehide', function() { Module['_reelbay_page_hidden'](1); });
    window.addEventListener('pageshow', function(e) { if (e.persisted) Module['_reelbay_page_hidden'](0); });
  },

  // Copies the player's folder to IndexedDB (after every flush of the store).
  reelbay_js_sync__deps: ['$ReelBayPage'],
  reelbay_js_sync: function() { ReelBayPage.sync(null); },

  // After the first win the player has progress worth keeping: the browser is asked not to
  // clear the site's storage when its disk runs low. It may say no; the game plays on alike.
  reelbay_js_keep_storage: function() {
    var storage = navigator.storage;
    if (!storage || !storage.persist) return;
    storage.persisted()
        .then(function(kept) { return kept || storage.persist(); })
        .catch(function(error) { console.warn('reelbay: cannot ask to keep the browser\'s storage: ' + error); });
  },

  // A state line for reelbay.lines.
  reelbay_js_state_line: function(jsonPtr) {
    var lines = Module['reelbayLines'] || (Module['reelbayLines'] = []);
    lines.push(JSON.parse(UTF8ToString(jsonPtr)));
  },

  // The game's log lines go to the console by their level (0 info, 1 warning, 2 error).
  reelbay_js_log: function(level, textPtr) {
    var text = UTF8ToString(textPtr);
    if (level >= 2) console.error(text);
    else if (level === 1) console.warn(text);
    else console.log(text);
  },
});
