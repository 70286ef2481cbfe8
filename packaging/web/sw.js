// The page's service worker: it keeps every file of the site in the browser's cache, so
// that a second visit starts and plays without a network. scripts/web-build writes the
// site's version and its files below; a new build is a new version, whose files replace
// the old ones once no tab runs the old version any more.
'use strict';
const Version = '@VERSION@';
const Files = ['./', @FILES@];
const CacheName = 'gostop-' + Version;

self.addEventListener('install', (event) => {
    // Asked of the server again ("not modified" costs a few bytes: the page has just
    // downloaded them), never taken unasked from the browser's HTTP cache, which may
    // hold an older build.
    event.waitUntil(caches.open(CacheName).then((cache) =>
        cache.addAll(Files.map((name) => new Request(name, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith('gostop-') &&
                                                            name !== CacheName)
                                         .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
        return;
    // The page's address carries the game's options (index.html?seed=7): one page for all.
    const navigation = request.mode === 'navigate';
    event.respondWith(caches.open(CacheName)
        .then((cache) => cache.match(navigation ? './' : request, { ignoreSearch: navigation }))
        .then((cached) => cached || fetch(request)));
});
