// The settings a school gives the page, by the same names and rules as the desktop's files and
// options: the site's settings.json (the build ships an empty one; a school's server may serve
// its own), then the link's parameters (?lang=fr&pace=slow&font=reading&sound=off). The module
// reads both (midend/settings.h); a key the site's file locks stays as the file set it. Each bad
// line, value or key is one line in the console, and the game starts all the same.
import { chooseFace } from "./fonts.js";

// The site's settings file's text ("" when there is none), asked for while the module loads.
export async function fetchSettingsFile() {
    try {
        const response = await fetch("settings.json", { cache: "no-store" });
        return response.ok ? await response.text() : "";
    } catch {
        return "";  // offline with no copy kept: the defaults and the link
    }
}

// fileText: the promise fetchSettingsFile() gave.
export async function readSettings(module, fileText) {
    const file = await fileText;
    const languages = (navigator.languages ?? [navigator.language]).join("\n");
    const settings = JSON.parse(module.readSettings(file, location.search.replace(/^\?/, ""), languages));
    for (const line of settings.complaints) console.warn(`Crustopolis: ${line}`);
    return settings;
}

// What the settings change before the first window is built: the faces.
export function useFaces(settings) {
    chooseFace(settings.face);
}

// What they change in the game and the page once it runs.
export function applySettings(page, settings) {
    page.game.setKiosk(settings.kiosk);
    // Under the classroom lock the About window has no way to the web.
    if (settings.kiosk) page.windows.frmAbout.node("Command2").hidden = true;
    if (settings.sound === "off" && !page.sound.muted) page.sound.toggleMute();
    page.stage.chosenScale = settings.scale;
    if (settings.fullscreen) {
        // A browser goes full screen only at a person's gesture: the first press or key.
        const whole = () => document.documentElement.requestFullscreen?.().catch(() => {});
        addEventListener("pointerdown", whole, { once: true, capture: true });
        addEventListener("keydown", whole, { once: true, capture: true });
    }
}
