// Offline: after one visit the service worker has the site, and the game starts without the
// network. A newer version, found in the background, takes over at once while no day has been
// started, by a reload into all of the new version; otherwise on the next visit.
//
// Registered once the page has everything it plays with: the worker then keeps what the page
// has fetched, as the browser has it already, and the language's catalogue and help first.
export function keepOffline(mayReload, language) {
    if (!("serviceWorker" in navigator)) return;
    const hadController = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
        if (hadController && mayReload()) location.reload();
    });
    const takeOver = worker => { if (worker && navigator.serviceWorker.controller && mayReload()) worker.postMessage("take over"); };
    navigator.serviceWorker.register("sw.js").then(registration => {
        takeOver(registration.waiting);
        registration.addEventListener("updatefound", () => {
            const worker = registration.installing;
            worker.addEventListener("statechange", () => { if (worker.state === "installed") takeOver(worker); });
        });
        const used = [language.catalogueFile, language.helpFile, language.manifest, location.href,
            ...performance.getEntriesByType("resource").map(entry => entry.name)].filter(Boolean);
        const channel = new MessageChannel();
        channel.port1.onmessage = ({ data }) => { if (data === "kept") document.documentElement.dataset.kept = "true"; };
        (registration.installing ?? registration.waiting ?? registration.active).postMessage({ keep: used }, [channel.port2]);
    }).catch(error => console.warn(`Crustopolis: the game could not be kept for playing offline (${error.message}).`));
}
