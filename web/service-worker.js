// SPDX-License-Identifier: MIT
// The installed page works offline: every file of the app is cached at
// install, and each request is answered from the cache first.
"use strict";
const CACHE = "tavoline32-@VERSION@";
const FILES = ["./", "index.html", "manifest.webmanifest", "icon-192.png", "icon-512.png", "emblem.svg"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((key) => key !== CACHE).map((key) => caches.delete(key))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  event.respondWith(caches.match(event.request).then((hit) => hit || fetch(event.request)));
});
