// Keeps every file of one build in the browser so the game starts with the network off.
// The build writes its version (a hash of these files) and the file list in below; a new build
// is a new sw.js, which the browser installs on the next visit, and that drops the old cache.
"use strict";

const CACHE_PREFIX = "reelbay-";
const CACHE_NAME = CACHE_PREFIX + "@REELBAY_BUILD_VERSION@";
const BUILD_FILES = [@REELBAY_BUILD_FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE_NAME)
      // "no-cache" asks the server whether the copy the page just loaded is still this build's:
      // a file the first visit already fetched costs a 304, never a stale or a second download.
      .then((cache) => cache.addAll(BUILD_FILES.map((file) => new Request(file, { cache: "no-cache" }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names
            .filter((name) => name.startsWith(CACHE_PREFIX) && name !== CACHE_NAME)
            .map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

// Cache first: the page's options live in its query string, so that part does not pick the file.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(
    caches
      .open(CACHE_NAME)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((cached) => cached || fetch(request)),
  );
});
