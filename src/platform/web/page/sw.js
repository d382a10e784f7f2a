// Answers from the cache first, so the game starts without a network once it has been opened,
// and refreshes the cache in the background, so the next start has what the server has now.
"use strict";

const CACHE = "poppo-v1";

self.addEventListener("install", function (event) {
  event.waitUntil(
    caches.open(CACHE).then(function (cache) {
      return cache.addAll(["./", "index.html", "poppo-page.js", "poppo.js", "poppo.wasm",
                           "manifest.webmanifest", "turn.svg", "icon.svg",
                           "assets/manifest.json", "data/settings.json", "data/pages.json"]);
    }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener("activate", function (event) {
  event.waitUntil(
    caches.keys()
      .then(function (names) {
        return Promise.all(names.filter(function (name) { return name !== CACHE; })
          .map(function (name) { return caches.delete(name); }));
      })
      .then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (event) {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(request, { ignoreSearch: true }).then(function (cached) {
      const fresh = fetch(request).then(function (response) {
        if (response.ok) {
          cache.put(request, response.clone());
        }
        return response;
      });
      if (cached) {
        fresh.catch(function () { /* offline: the cached copy stands */ });
        return cached;
      }
      return fresh;
    });
  }));
});
