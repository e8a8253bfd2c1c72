// Crustopolis in the browser: loads the rules (WebAssembly) and the player's catalogue, then
// hands the page to Page (page.js), which loads the fonts and clips as its windows need them and
// draws the windows from what the module says after every input and tick.
import createCrustopolis from "./crustopolis.js";
import { Language } from "./language.js";
import { Page } from "./page.js";
import { fetchSettingsFile, readSettings, useFaces } from "./settings.js";

async function main() {
    // The school's settings come while the module compiles.
    const settingsFile = fetchSettingsFile();
    let module;
    try {
        module = await createCrustopolis();
    } catch (error) {
        console.error(`Crustopolis: the game's module could not be loaded (${error.message ?? error}).`);
        document.getElementById("not-started").hidden = false;  // in every language: no rule chose one
        return;
    }
    // The school's settings, the link's among them (?lang=), before anything is shown.
    const settings = await readSettings(module, settingsFile);
    useFaces(settings);
    const language = await Language.load(settings.language);
    const page = new Page(module, language, settings.pace);
    await page.start(settings);
}

main();
