// Starts the game on the page's canvas #screen and gives scripts the runner:
//   const api = await startReelBay({seed: 7, level: 1, autoplay: false, manual: true,
//                                   input: "10 press 360 900\n", stateEvery: 60}, notices);
//   await api.ready; await api.step(60); api.state().fishesCurrent;
// Load it before reelbay.js; start it once the web font has loaded. `notices` is how the page
// shows what the game cannot draw itself (each optional):
//   otherTab(takeOver): another tab has the save: takeOver() takes it (null: this tab has it);
//   saveProblem(kind): saving fails, 'full' (the storage is full) or 'failed' (null: it works).
// `downloads` (optional) holds the page's own fetches of the core's big files, promises of
// ArrayBuffers by name ('reelbay.wasm', 'reelbay.data'), so they start with the page.
(function () {
  'use strict';

  // The player's folder lives in IndexedDB; the game reads its store only after this first
  // load has finished, else it would start from defaults and its next save would overwrite
  // the player's.
  function loadPlayerFolder(module, timings) {
    const FS = module.FS;
    timings.storageLoadStart = performance.now();
    FS.mkdir('/save');
    FS.mount(module.IDBFS, {}, '/save');
    module.addRunDependency('reelbay-save');
    FS.syncfs(true, function (error) {
      if (error) console.error('reelbay: cannot read the player\'s folder from the browser\'s storage: ' + error);
      // The page saves through a connection of its own (library_reelbay.js). IDBFS would keep
      // its one open for the life of the page, deaf to another page that upgrades or deletes
      // the database, whose request would then wait for ever.
      const db = module.IDBFS.dbs['/save'];
      if (db) db.close();
      delete module.IDBFS.dbs['/save'];
      timings.storageLoadEnd = performance.now();
      module.removeRunDependency('reelbay-save');
    });
  }

  // One tab at a time owns the player's folder: a tab writes every value it holds at every
  // save, so an older tab would put back the progress another one has made since. A second
  // tab waits for the lock, which it gets when the first one closes, or the player takes it
  // over; the tab that loses it stops writing at once. Resolves once the save is ours, with
  // `lost` and `whenLost(callback)`.
  const SAVE_LOCK = 'reelbay-save';

  function ownSave(notices) {
    const locks = navigator.locks;
    let onLost = null;
    const owner = {
      lost: false,
      whenLost(callback) {
        if (owner.lost) callback();
        else onLost = callback;
      },
    };
    if (!locks) {
      console.warn('reelbay: this page has no Web Locks (not a secure context): another tab could undo this one\'s progress');
      return Promise.resolve(owner);
    }
    return new Promise(function (resolve, reject) {
      const hold = function () {
        notices.otherTab(null);
        resolve(owner);
        return new Promise(function () {}); // ours for the life of the page
      };
      // A request that had the lock and ends has lost it to a tab that took it over.
      const ask = function (options, whenTaken) {
        let granted = false;
        locks.request(SAVE_LOCK, options, function (lock) {
          if (!lock) return whenTaken();
          granted = true;
          return hold();
        }).catch(function (error) {
          if (granted) {
            owner.lost = true;
            if (onLost) onLost();
          } else if (error.name !== 'AbortError') {
            reject(error);
          }
        });
      };
      ask({ifAvailable: true}, function () {
        const waiting = new AbortController();
        ask({signal: waiting.signal});
        notices.otherTab(once(function () {
          waiting.abort();
          ask({steal: true});
        }));
        return null;
      });
    });
  }

  // A second tap on the button must not take the save from this very tab.
  function once(action) {
    let done = false;
    return function () {
      if (!done) action();
      done = true;
    };
  }

  // Taken over by a tab whose game had already started: its progress in memory may be older
  // than what is stored, so the page starts again once the lock is ours and reads the latest.
  function takeBackAndReload() {
    navigator.locks.request(SAVE_LOCK, {steal: true}, function () {
      location.reload();
      return new Promise(function () {});
    });
  }

  function flag(value) {
    return value === true || value === 1 || value === '1' || value === 'true';
  }

  function integer(value, fallback) {
    if (value === undefined || value === null || value === '') return fallback;
    const n = Number(value);
    if (!Number.isInteger(n) || n < 0) throw new Error('reelbay: not a whole number: ' + value);
    return n;
  }

  window.startReelBay = async function (opts, notices, downloads) {
    opts = opts || {};
    notices = Object.assign({otherTab: function () {}, saveProblem: function () {}}, notices);
    const canvas = document.getElementById('screen');
    // Without a seed every start plays a sea of its own; the state lines and the log say
    // which, so ?seed= replays it.
    const seed = integer(opts.seed, crypto.getRandomValues(new Uint32Array(1))[0] % 1000000000);
    const level = integer(opts.level, 0);
    const stateEvery = integer(opts.stateEvery, 0);
    const manual = flag(opts.manual);
    const autoplay = flag(opts.autoplay);
    if (opts.botSkill !== undefined && opts.botSkill !== null && opts.botSkill !== '')
      console.warn('reelbay: botSkill is not part of this build; the bot plays at its one skill');

    // When each part of the start-up ended (performance.now() milliseconds), for the benchmark.
    const timings = {begin: performance.now()};
    // The player's folder is read only once it is ours.
    const owner = await ownSave(notices);
    timings.saveOwned = performance.now();
    // The object handed to createReelBay becomes the module itself.
    const config = {
      canvas: canvas,
      noInitialRun: true,
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
      preRun: [function () { loadPlayerFolder(config, timings); }],
      reelbaySaveProblem: notices.saveProblem,
      reelbayOwnsSave: function () { return !owner.lost; },
    };
    // The loader does not hear of a failed instance it did not make: that is raced with it.
    let failed;
    const instanceFailed = new Promise(function (resolve, reject) { failed = reject; });
    if (downloads) {
      // The page hands the module over compiled; only its instance is made here.
      const [compiled, data] = await Promise.all([downloads['reelbay.wasm'], downloads['reelbay.data']]);
      config.instantiateWasm = function (imports, receive) {
        WebAssembly.instantiate(compiled, imports).then(function (instance) { receive(instance, compiled); },
                                                        failed);
        return {};
      };
      config.getPreloadedPackage = function () { return data; };
      timings.downloaded = performance.now();
    }
    const module = await Promise.race([createReelBay(config), instanceFailed]);
    timings.moduleReady = performance.now();

    // The pictures the browser is still drawing are waited for, so a frame handed back by
    // step() shows all of its art.
    async function drawn() {
      await module.reelbayPicturesLoaded();
      module._reelbay_draw();
      await module.reelbayPicturesLoaded();
    }

    const failure = module.ccall('reelbay_start', 'string',
                                 ['number', 'number', 'number', 'number', 'number', 'string', 'string', 'string'],
                                 [seed, level, autoplay ? 1 : 0, manual ? 1 : 0, stateEvery, opts.input || '',
                                  opts.today || '', opts.lang || navigator.language || '']);
    if (failure) throw new Error('reelbay: ' + failure);
    timings.started = performance.now();
    let stopped = false;
    owner.whenLost(function () {
      module._reelbay_stop();
      stopped = true;
      notices.otherTab(once(takeBackAndReload));
    });

    const api = {
      module: module,
      timings: timings,
      ready: drawn().then(function () { timings.firstFrame = performance.now(); }),
      state: function () { return JSON.parse(module.UTF8ToString(module._reelbay_state())); },
      // A text of the game's string tables in the language it speaks now.
      text: function (key) { return module.ccall('reelbay_text', 'string', ['string'], [key]); },
      step: async function (n) {
        const steps = n === undefined ? 1 : integer(n, 1);
        if (stopped) throw new Error('reelbay: the game has stopped: another tab took the save over');
        if (!module._reelbay_step(steps)) throw new Error('reelbay: a step failed (see the console)');
        await drawn();
      },
      back: function () { module._reelbay_back(); },
      // The phone turned to landscape (true) or upright again: the page's card is up meanwhile.
      turned: function (on) { module._reelbay_turned(on ? 1 : 0); },
      flush: function () {
        module._reelbay_flush();
        return module.reelbaySync();
      },
      // A player's frames: the level is played once as long as the timing lasts, drawn as it
      // goes so the browser draws every picture it shows, then started again and timed with its
      // art on screen.
      measureFrames: async function (n, levelToTime) {
        const level = integer(levelToTime, 1);
        const measure = function (frames) {
          const result = JSON.parse(module.UTF8ToString(module._reelbay_measure(frames, level)));
          if (result.error) throw new Error('reelbay: measureFrames: ' + result.error);
          return result;
        };
        const frames = integer(n, 600);
        measure(0);
        for (let done = 0; done < frames; done += 30) {
          module._reelbay_step(30);
          await drawn();
        }
        const result = measure(frames);
        await drawn();
        return result;
      },
      get lines() { return module.reelbayLines || (module.reelbayLines = []); },
    };
    window.reelbay = api;
    return api;
  };
})();
