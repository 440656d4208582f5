// The site's service worker: keeps every file of the site in a cache named after this
// build, answers from it (so the page opens offline after the first visit), and
// fetches what it doesn't hold. A new build is a new file, which the browser installs
// when it next checks: its cache takes every file fresh from the network (never from
// the browser's HTTP cache, which may still hold the older build's), all or nothing;
// when a file can't be fetched the new build is dropped and the older stays whole. The
// new build waits until no page of the older one is open (the page says it opens at
// the next start), so that no page mixes the files of two builds; then it drops the
// older caches.
'use strict';
const kCache = 'sepic-@VERSION@';
const kFiles = @FILES@;

self.addEventListener('install', (event) => {
  const fresh = kFiles.map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(fresh))
    .catch((error) => caches.delete(kCache).then(() => { throw error; })));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('sepic-') && name !== kCache).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((cached) => cached ?? fetch(event.request)));
});
