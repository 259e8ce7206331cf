// SPDX-License-Identifier: MIT
// The installed page: every file of the app is cached at install, under a
// name made from the build's content (a new build is a new worker and a new
// cache; the old caches go when it takes over). Each request goes to the
// network first, so a changed page shows at the next load, and the cache
// answers when the network does not: any address of the app's scope, with
// a query or a fragment, opens the page offline.
"use strict";
const CACHE = "tavoline32-@CONTENT@";
const FILES = ["./", "manifest.webmanifest", "icon-192.png", "icon-512.png", "emblem.svg"];
const SCOPE = new URL("./", self.location).href;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

// The page's button takes a waiting version (a first one activates at once).
self.addEventListener("message", (event) => {
  if (event.data === "activate") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key.startsWith("tavoline32-") && key !== CACHE)
      .map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

// The page under the scope's own address, whatever its query; every other
// file under its address without the query.
function keyOf(request) {
  const url = new URL(request.url);
  url.search = "";
  url.hash = "";
  if (request.mode === "navigate" || url.href === SCOPE + "index.html") return SCOPE;
  return url.href;
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || !request.url.startsWith(SCOPE)) return;
  const key = keyOf(request);
  event.respondWith(fetch(request, { cache: "no-cache" }).then((response) => {
    if (response.ok && response.type === "basic") {
      const copy = response.clone();
      event.waitUntil(caches.open(CACHE).then((cache) => cache.put(key, copy)));
    }
    return response;
  }).catch(() => caches.open(CACHE).then((cache) => cache.match(key))
    .then((hit) => hit || Promise.reject(new Error(`offline, and ${key} not kept`)))));
});
