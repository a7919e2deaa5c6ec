// The page's service worker: it keeps the files of one build in a cache named after them, so
// the game starts without the network after the first visit. scripts/web writes the build's
// version and files into this template. A new build's worker fills its own cache while the
// old one still serves, then takes over and drops the old cache; the player's files live in
// IndexedDB, which it never touches.
const version = 'nacre-@VERSION@';
const files = [@FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(version).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('nacre-') && name !== version).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

// The build's files from the cache (the page's query names a script or a level, not another
// file); anything else from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.open(version)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((cached) => cached || fetch(event.request)),
  );
});
