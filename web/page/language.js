// The player's language: chosen as the desktop game chooses it (the rule is the module's, read
// with the other settings in settings.js), from the site's settings.json and ?lang= as from the
// desktop's files and --lang, else the browser's languages; its catalogue made at build time
// from the desktop's. A catalogue that cannot be loaded leaves the game in English, with one line in the
// console.
// Which of a counted text's forms a count takes, as Qt's rule for the language has it (lrelease
// writes the forms in this order); English and most others: one, then the rest.
const oneForZeroAndOne = n => (n > 1 ? 1 : 0);
const slavic = n => (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1 : 2);
const pluralForms = {
    fr: oneForZeroAndOne,
    pt_BR: oneForZeroAndOne,
    pl: n => (n === 1 ? 0 : slavic(n)),
    uk: n => (n % 10 === 1 && n % 100 !== 11 ? 0 : slavic(n)),
};
const oneThenMany = n => (n === 1 ? 0 : 1);

export class Language {
    constructor(code = "en", contexts = null) {
        this.code = code;
        this.contexts = contexts;
    }

    static async load(code) {
        if (code === "en") return new Language();
        const file = new Language(code).catalogueFile;
        try {
            const response = await fetch(file);
            if (!response.ok) throw new Error(`HTTP ${response.status}`);
            const { contexts } = await response.json();
            if (typeof contexts !== "object" || contexts === null) throw new Error("not a catalogue");
            return new Language(code, contexts);
        } catch (error) {
            console.warn(`Crustopolis: the catalogue ${file} could not be loaded (${error.message}); the game speaks English.`);
            return new Language();
        }
    }

    get translated() { return this.contexts !== null; }
    get tag() { return this.code.replace("_", "-"); }
    get catalogueFile() { return this.code === "en" ? null : `lang/${this.code}.json`; }
    get helpFile() { return this.code === "en" ? "help/pizza.html" : `help/pizza_${this.code}.html`; }
    // The name and description a browser offers to install the game with, in this language.
    get manifest() { return this.code === "en" ? "manifest.webmanifest" : `manifest_${this.code}.webmanifest`; }

    // A text in this language: its translation, in the form for `count` where it is counted, or
    // the English where the catalogue has none.
    phrase(context, english, count = -1) {
        const text = this.contexts?.[context]?.[english];
        if (typeof text === "string") return text;
        if (Array.isArray(text)) {
            const form = count === -1 ? 0 : (pluralForms[this.code] ?? oneThenMany)(count);
            return text[form] || english;
        }
        return english;
    }
}
