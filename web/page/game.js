// Crustopolis in the browser: loads the rules (WebAssembly), the fonts, the clips and the
// player's catalogue, then hands the page to Page (page.js), which draws the windows from what
// the module says after every input and tick.
import createCrustopolis from "./crustopolis.js";
import { loadFonts } from "./fonts.js";
import { Language } from "./language.js";
import { keepOffline } from "./offline.js";
import { Page } from "./page.js";
import { applySettings, readSettings, useFaces } from "./settings.js";
import { Sound } from "./sound.js";

async function main() {
    // The fonts and the clips come while the module compiles.
    const fontsLoaded = loadFonts();
    const clipsFetched = Sound.fetchClips();
    let module;
    try {
        module = await createCrustopolis();
    } catch (error) {
        console.error(`Crustopolis: the game's module could not be loaded (${error.message ?? error}).`);
        document.getElementById("not-started").hidden = false;  // in every language: no rule chose one
        return;
    }
    // The school's settings, the link's among them (?lang=), before anything is shown.
    const settings = await readSettings(module);
    const facesLoaded = useFaces(settings);
    const language = await Language.load(settings.language);
    const page = new Page(module, language, settings.pace);
    keepOffline(() => page.dayNotStarted());
    await page.start(Promise.all([fontsLoaded, facesLoaded]), clipsFetched, settings);
}

main();
