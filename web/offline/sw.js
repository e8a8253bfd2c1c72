// The page's service worker: keeps one version of the site, so that after one visit the game
// starts and plays with the network off. Each version lives in a cache of its own, named by a
// hash of the site's files; a page is served wholly from one version. A new version is fetched
// in the background and takes over when the page asks (before a day has started) or when no page
// of the old one is open.
//
// Nothing is downloaded twice: every file is asked for with a revalidation, which the browser's
// own cache answers for what the page has fetched already. Installing keeps the files every
// language plays with; the page then names what it has used (its language's catalogue and help
// first, its fonts), and anything else of the site is kept when first fetched.
const version = "@VERSION@";
const files = @FILES@;
const everyLanguage = @COMMON@;
const cacheName = `crustopolis-${version}`;
const inSite = new Set(files.map(file => new URL(file, self.location).href));

// A file the server cannot give now (the page could not either) is left out, the others kept.
const keep = (cache, urls) => Promise.allSettled(urls.map(async url => {
    if (!(await cache.match(url))) await cache.add(new Request(url, { cache: "no-cache" }));
}));

self.addEventListener("install", event => {
    event.waitUntil(caches.open(cacheName).then(cache =>
        cache.addAll(everyLanguage.map(file => new Request(file, { cache: "no-cache" })))));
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
    else if (Array.isArray(event.data?.keep)) {
        // In the page's order, a few at a time: its language's catalogue and help come first.
        const urls = event.data.keep.map(u => new URL(u, self.location).href).filter(u => inSite.has(u));
        event.waitUntil((async () => {
            const cache = await caches.open(cacheName);
            for (let i = 0; i < urls.length; i += 4) await keep(cache, urls.slice(i, i + 4));
            event.ports[0]?.postMessage("kept");
        })());
    }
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
        const kept = await cache.match(path.href, { ignoreSearch: true });
        if (kept) return kept;
        const response = await fetch(event.request);
        // A file of the site not kept yet (another language's, say): kept from now on.
        if (response.ok && inSite.has(path.href)) event.waitUntil(cache.put(path.href, response.clone()));
        return response;
    })());
});
