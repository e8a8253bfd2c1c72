// The free fonts that stand in for the layout's font names, served with the page. A font that
// cannot be loaded leaves the browser's own in its place, with one line in the console. Which
// face draws which of the layout's families is the module's (useFacesOf).
const families = {}, generic = {};
// The face a school chose for every element (settings.js), or null for the layout's own.
let chosen = null;
// Each font is served in three files (web/CMakeLists.txt): the letters of plain English, the
// other Latin letters with the typographer's marks, and the Cyrillic. Which the page's texts use
// is known before any window is built (useTextsOf); the others are left to the browser to fetch
// should a text ever need them.
const parts = [
    { suffix: "", range: "U+0020-007E", test: /[\u0020-\u007e]/ },
    { suffix: "-latin", range: "U+00A0-017F,U+2009,U+2013-2014,U+2018-201E,U+2022,U+2026,U+202F,U+20AC",
      test: /[\u00a0-\u017f\u2009\u2013\u2014\u2018-\u201e\u2022\u2026\u202f\u20ac]/ },
    { suffix: "-cyrillic", range: "U+0400-045F,U+0490-0491", test: /[\u0400-\u045f\u0490\u0491]/ },
];
const used = new Set([""]);  // the parts the page's texts use, by suffix

// texts: everything the windows may show in the player's language, as one string.
export function useTextsOf(texts) {
    for (const part of parts) if (part.test.test(texts)) used.add(part.suffix);
}

const files = [
    ["Liberation Sans", "LiberationSans-Regular", {}], ["Liberation Sans", "LiberationSans-Bold", { weight: "bold" }],
    ["Liberation Serif", "LiberationSerif-Regular", {}], ["Liberation Serif", "LiberationSerif-Bold", { weight: "bold" }],
    ["Liberation Mono", "LiberationMono-Regular", {}], ["Liberation Mono", "LiberationMono-Bold", { weight: "bold" }],
    ["Comic Neue", "ComicNeue-Regular", {}], ["Comic Neue", "ComicNeue-Bold", { weight: "bold" }],
    ["Comic Neue", "ComicNeue-Italic", { style: "italic" }],
    ["PT Sans", "PTS55F", {}], ["PT Sans", "PTS75F", { weight: "bold" }], ["PT Sans", "PTS56F", { style: "italic" }],
    // The faces a school may choose, fetched only when chosen.
    ["Andika", "Andika-Regular", {}], ["Andika", "Andika-Bold", { weight: "bold" }], ["Andika", "Andika-Italic", { style: "italic" }],
    ["OpenDyslexic", "OpenDyslexic-Regular", {}], ["OpenDyslexic", "OpenDyslexic-Bold", { weight: "bold" }],
    ["OpenDyslexic", "OpenDyslexic-Italic", { style: "italic" }],
];

// Every element in this family from now on ("" or null: the layout's own faces), before any
// window is built: each window's fonts are then loaded in it.
export function chooseFace(family) {
    chosen = family || null;
}

export const chosenFace = () => chosen;

// The faces the player's language draws the layout's fonts with, before any window is built:
// faces is the module's table, {family: {face, generic, context}}; a face with a context is the
// catalogue's to name.
export function useFacesOf(language, faces) {
    for (const [family, { face, generic: fallback, context }] of Object.entries(faces)) {
        families[family] = context === null ? face : language.phrase(context, face);
        generic[family] = fallback;
    }
}

// The file that draws a layout font ({family, bold, italic}) in the player's language: its
// face's, in the weight and style nearest to it that is served (the browser slants or thickens
// the rest).
function fileOf({ family, bold, italic }) {
    const face = chosen ?? families[family] ?? family;
    const ofFace = files.filter(([f]) => f === face);
    const score = ([, , d]) => (!!d.weight === !!bold ? 2 : 0) + (!!d.style === !!italic ? 1 : 0);
    return ofFace.sort((a, b) => score(b) - score(a))[0];
}

const loading = new Map();  // file name -> promise of its load

// Loads the parts of a font the page's texts use.
function loadFile([family, file, descriptors]) {
    if (!loading.has(file)) {
        const load = async ({ suffix, range }) => {
            const face = new FontFace(family, `url(fonts/${file}${suffix}.woff2)`, { ...descriptors, unicodeRange: range });
            if (!used.has(suffix)) {
                document.fonts.add(face);
                return;
            }
            try {
                document.fonts.add(await face.load());
            } catch {
                console.warn(`Crustopolis: the font fonts/${file}${suffix}.woff2 could not be loaded; the browser's own font stands in.`);
            }
        };
        loading.set(file, Promise.all(parts.map(load)));
    }
    return loading.get(file);
}

// Loads the faces that draw the layout fonts given (after useFacesOf), each file once.
export function loadFonts(fonts) {
    return Promise.all([...new Set(fonts.map(fileOf).filter(Boolean))].map(loadFile));
}

// The layout fonts a window's table uses, its title bar's with them.
export const fontsOfWindow = table => [titleBarFont, table.font, ...table.elements.flatMap(e => (e.font ? [e.font] : []))];
// The page's own, drawn in Liberation Sans (style.css): the title bars, help's bar and messages.
const titleBarFont = { family: "Liberation Sans", bold: true, italic: false };
export const pageFonts = [titleBarFont, { family: "Liberation Sans", bold: false, italic: false }];

// A layout font's size in whole pixels: its points at 96 dpi.
export const fontPixels = font => Math.round(font.points * 96 / 72);

// A layout font ({family, points, bold, italic}) as CSS.
export function cssFont(font) {
    const px = fontPixels(font);
    const family = chosen ?? families[font.family] ?? font.family;
    return `${font.italic ? "italic " : ""}${font.bold ? "bold " : ""}${px}px "${family}", ${generic[font.family] ?? "sans-serif"}`;
}
