// Tessavel offline once visited: the site's files are kept in a cache named from their content,
// answered from it first, and a cache of an older build is deleted once this one is active. A new
// build is a new worker (its cache name differs), which takes over at once: the next load is the
// new build. The page generator fills in the name and the files.
const CACHE = "__CACHE__";
const FILES = __FILES__;

// Each file fetched anew, past the browser's HTTP cache, which may still hold the last build's.
self.addEventListener("install", (event) => {
  const fresh = FILES.map((file) => new Request(file, { cache: "reload" }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(fresh))
                             .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith("tessavel-") && name !== CACHE)
                                      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page's address may carry the boxes ("?from=..."): the same page whatever the query.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((cached) => cached || fetch(event.request)));
});
