// The service worker: keeps the whole site, so that a site visited once starts and plays with no
// network. A new version is fetched whole in the background and taken at the next start.
'use strict';

const version = '@VERSION@';
const files = JSON.parse('@FILES@');
// Each copy of the site on an origin keeps its own cache, named after its folder.
const prefix = 'gallows:' + self.registration.scope + ':';
const current = prefix + version;

self.addEventListener('install', (event) => {
  event.waitUntil(
      caches.open(current)
          .then((cache) => cache.addAll(files.map((file) => new Request(file, {cache: 'reload'}))))
          .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
                      .then(
                          (names) => Promise.all(
                              names.filter((name) => name.startsWith(prefix) && name !== current)
                                  .map((name) => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

// A page's settings are in its address; the kept page serves every address of it.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(current)
                        .then((cache) => cache.match(event.request, {ignoreSearch: true}))
                        .then((kept) => kept || fetch(event.request)));
});
