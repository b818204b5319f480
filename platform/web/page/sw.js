// Keeps every file of one build in the browser so the game starts with the network off.
// The build writes in below its version (a hash of all its files) and each file's SHA-256; a
// new build is a new sw.js, which the browser installs on the next visit. It then waits while a
// page of the old build is open (the page offers "Update ready - tap to reload") and, once it
// takes over, drops the old cache.
"use strict";

const CACHE_PREFIX = "reelbay-";
const CACHE_NAME = CACHE_PREFIX + "@REELBAY_BUILD_VERSION@";
const BUILD_FILES = {@REELBAY_BUILD_FILES@};

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (byte) => byte.toString(16).padStart(2, "0")).join("");
}

// First "no-cache": the server says whether the copy the page has just loaded is still current,
// so a file of the first visit costs a 304, not a second download. A copy that is not this
// build's (a validator too coarse to tell, a server halfway through a deploy) is fetched once
// more past every cache; still wrong, the install fails and the old copy stays in charge.
async function fetchOfThisBuild(url, sha256) {
  for (const mode of ["no-cache", "reload"]) {
    const response = await fetch(new Request(url, { cache: mode }));
    if (!response.ok) {
      throw new Error(`${url}: HTTP ${response.status}`);
    }
    const body = await response.clone().arrayBuffer();
    if (hex(await crypto.subtle.digest("SHA-256", body)) === sha256) {
      return response;
    }
  }
  throw new Error(`${url} is not the file of this build`);
}

async function install() {
  const entries = Object.entries(BUILD_FILES);
  // The folder's own address is the page as well.
  entries.push(["./", BUILD_FILES["index.html"]]);
  const responses = await Promise.all(entries.map(([url, sha256]) => fetchOfThisBuild(url, sha256)));
  const cache = await caches.open(CACHE_NAME);
  try {
    await Promise.all(entries.map(([url], i) => cache.put(url, responses[i])));
  } catch (error) {
    // Half a build is no offline copy (the storage may be full): none is better.
    await caches.delete(CACHE_NAME);
    throw error;
  }
}

self.addEventListener("install", (event) => {
  event.waitUntil(install());
});

// The page's update button: the new build takes over now, and the page reloads into it.
self.addEventListener("message", (event) => {
  if (event.data && event.data.type === "skipWaiting") {
    self.skipWaiting();
  }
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
