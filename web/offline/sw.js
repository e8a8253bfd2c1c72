// The page's service worker: keeps one version of the whole site, so that after one visit the
// game starts and plays with the network off. Each version lives in a cache of its own, named by
// a hash of the site's files; a page is served wholly from one version. A new version is
// fetched in the background and takes over when the page asks (before a day has started) or
// when no page of the old one is open.
const version = "@VERSION@";
const files = @FILES@;
const cacheName = `crustopolis-${version}`;

self.addEventListener("install", event => {
    event.waitUntil(caches.open(cacheName).then(cache =>
        cache.addAll(files.map(file => new Request(file, { cache: "reload" })))));
});

self.addEventListener("activate", event => {
    event.waitUntil((async () => {
        for (const name of await caches.keys())
            if (name.startsWith("crustopolis-") && name !== cacheName) await caches.delete(name);
        await self.clients.claim();
    })());
});

self.addEventListener("message", event => {
    if (event.data === "take over") self.skipWaiting();
});

self.addEventListener("fetch", event => {
    const url = new URL(event.request.url);
    if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
    // A school's server may change its settings without a new version of the site: they are
    // asked for there first, and the last copy had is kept for playing offline.
    if (url.pathname.endsWith("/settings.json")) {
        event.respondWith((async () => {
            const cache = await caches.open(cacheName);
            try {
                const response = await fetch(event.request);
                if (response.ok) await cache.put(url.pathname, response.clone());
                return response;
            } catch {
                return (await cache.match(url.pathname)) ?? Response.error();
            }
        })());
        return;
    }
    event.respondWith((async () => {
        const cache = await caches.open(cacheName);
        const path = url.pathname.endsWith("/") ? new URL("index.html", url) : url;
        return (await cache.match(path.href, { ignoreSearch: true })) ?? fetch(event.request);
    })());
});
