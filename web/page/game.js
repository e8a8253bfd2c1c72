// Crustopolis in the browser: loads the rules (WebAssembly), the fonts, the clips and the
// player's catalogue, then hands the page to Page (page.js), which draws the windows from what
// the module says after every input and tick.
import createCrustopolis from "./crustopolis.js";
import { loadFonts } from "./fonts.js";
import { Language, chooseLanguage } from "./language.js";
import { keepOffline } from "./offline.js";
import { Page } from "./page.js";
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
    const language = await Language.load(chooseLanguage(module));
    const page = new Page(module, language);
    keepOffline(() => page.dayNotStarted());
    await page.start(fontsLoaded, clipsFetched);
}

main();
