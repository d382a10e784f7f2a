// The offline copy of one build. scripts/package-web puts the build's names in front of this
// file (BUILD: its id, the core files a start needs and the rest), so every build gets a new
// worker and a cache of its own. A new build is fetched whole into its own cache while the old
// one serves; it takes over at the next launch and then drops the old cache, so a page never
// mixes files of two builds.
"use strict";

const PREFIX = "poppo-";
const CACHE = PREFIX + BUILD.id;
const ALL = BUILD.core.concat(BUILD.rest);
const SCOPE = new URL(self.registration.scope);
const OURS = new Set(ALL.map(function (name) { return new URL(name, SCOPE).pathname; }));
const PAGE = new URL("./", SCOPE).pathname;

function saveData() {
  return !!(self.navigator.connection && self.navigator.connection.saveData);
}

// The cache of an older build, if any: files under the same name are the same bytes there.
function olderCaches() {
  return caches.keys().then(function (names) {
    return names.filter(function (name) { return name.startsWith(PREFIX) && name !== CACHE; });
  });
}

function fromOlder(older, name) {
  let found = Promise.resolve(undefined);
  older.forEach(function (cacheName) {
    found = found.then(function (response) {
      return response || caches.open(cacheName).then(function (cache) { return cache.match(name); });
    });
  });
  return found;
}

// The page must be this build's: the file is checked for the build's id before it is kept.
function fetchPage() {
  return fetch(PAGE, { cache: "no-cache" }).then(function (response) {
    if (!response.ok) {
      throw new Error("the page: " + response.status);
    }
    return response.clone().text().then(function (text) {
      if (!text.includes('"id":"' + BUILD.id + '"')) {
        throw new Error("the page served is of another build");
      }
      return response;
    });
  });
}

function fetchFile(name) {
  return fetch(name).then(function (response) {
    if (!response.ok) {
      throw new Error(name + ": " + response.status);
    }
    return response;
  });
}

// A first visit keeps only what a start needs; the page asks for the rest once the first ride
// has settled. An update is fetched whole, from the older cache where it can, before it counts.
// A first install takes the page that made it at once; an update never takes a page that
// started with another build.
let first = false;

self.addEventListener("install", function (event) {
  event.waitUntil(olderCaches().then(function (older) {
    first = older.length === 0;
    const names = older.length && !saveData() ? ALL : BUILD.core;
    return caches.open(CACHE).then(function (cache) {
      let next = 0;
      const one = function () {
        const name = names[next++];
        if (name === undefined) {
          return Promise.resolve();
        }
        const got = name === "./"
          ? fetchPage()
          : fromOlder(older, name).then(function (kept) { return kept || fetchFile(name); });
        return got.then(function (response) { return cache.put(name, response); }).then(one);
      };
      return Promise.all([one(), one(), one(), one()]);
    }).catch(function (error) {
      // Half a build is no use: the next launch tries again.
      return caches.delete(CACHE).then(function () { throw error; });
    });
  }).then(function () {
    if (!self.registration.active) {
      return self.skipWaiting();
    }
  }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(olderCaches()
    .then(function (older) { return Promise.all(older.map(function (name) { return caches.delete(name); })); })
    .then(function () { return first ? self.clients.claim() : undefined; }));
});

// The files of a page's build that its cache lacks, a few at a time so the game keeps the
// bandwidth it needs, stopping where the browser asks to save data. The names are the page's;
// only a cache of ours is filled, and a file is kept only as it came.
function fill(cacheName, names) {
  if (typeof cacheName !== "string" || !cacheName.startsWith(PREFIX) || !Array.isArray(names)) {
    return Promise.reject(new Error("not a fill of ours"));
  }
  return caches.open(cacheName).then(function (cache) {
    return cache.keys().then(function (requests) {
      const held = new Set(requests.map(function (request) { return new URL(request.url).pathname; }));
      const wanted = names.map(function (name) { return new URL(String(name), SCOPE); })
        .filter(function (url) { return url.origin === SCOPE.origin && !held.has(url.pathname); });
      const next = function () {
        const url = wanted.shift();
        if (url === undefined || saveData()) {
          return Promise.resolve();
        }
        return fetchFile(url.href).then(function (response) { return cache.put(url.href, response); }).then(next);
      };
      return Promise.all([next(), next(), next()]);
    });
  });
}

// The page that holds the game asks a waiting build to take over before anything else loads,
// and has the rest of its offline copy fetched here once its first ride has settled.
self.addEventListener("message", function (event) {
  const message = event.data || {};
  if (message.type === "take-over") {
    self.skipWaiting();
  } else if (message.type === "fill" && event.ports[0]) {
    const port = event.ports[0];
    event.waitUntil(fill(message.cache, message.names).then(
      function () { port.postMessage({ ok: true }); },
      function (error) { port.postMessage({ ok: false, error: error.message }); }));
  }
});

self.addEventListener("fetch", function (event) {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== SCOPE.origin) {
    return;
  }
  const page = request.mode === "navigate" && (url.pathname === PAGE || url.pathname === PAGE + "index.html");
  if (!page && !OURS.has(url.pathname)) {
    return;
  }
  const name = page ? "./" : request;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(name, { ignoreSearch: page }).then(function (cached) {
      if (cached) {
        return cached;
      }
      // Not kept yet: from the network, and kept now that it came (it is this build's by name).
      return fetch(page ? PAGE : request).then(function (response) {
        if (response.ok && !page) {
          cache.put(request, response.clone()).catch(function () { /* full: the page says so */ });
        }
        return response;
      });
    });
  }));
});
