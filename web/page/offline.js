// Offline: after one visit the service worker has the whole site, and the game starts without the
// network. A newer version, found in the background, takes over at once while no day has been
// started, by a reload into all of the new version; otherwise on the next visit.
export function keepOffline(mayReload) {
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
    }).catch(error => console.warn(`Crustopolis: the game could not be kept for playing offline (${error.message}).`));
}
