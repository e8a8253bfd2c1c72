// The free fonts that stand in for the layout's font names, served with the page. A font that
// cannot be loaded leaves the browser's own in its place, with one line in the console. Which
// face draws which of the layout's families is the module's (useFacesOf).
const families = {}, generic = {};
// The face a school chose for every element (settings.js), or null for the layout's own.
let chosen = null;

const files = [
    ["Liberation Sans", "LiberationSans-Regular", {}], ["Liberation Sans", "LiberationSans-Bold", { weight: "bold" }],
    ["Liberation Serif", "LiberationSerif-Regular", {}], ["Liberation Serif", "LiberationSerif-Bold", { weight: "bold" }],
    ["Liberation Mono", "LiberationMono-Regular", {}], ["Liberation Mono", "LiberationMono-Bold", { weight: "bold" }],
    ["Comic Neue", "ComicNeue-Regular", {}], ["Comic Neue", "ComicNeue-Bold", { weight: "bold" }],
    ["Comic Neue", "ComicNeue-Italic", { style: "italic" }],
    ["PT Sans", "PTS55F", {}], ["PT Sans", "PTS75F", { weight: "bold" }], ["PT Sans", "PTS56F", { style: "italic" }],
];
// The faces a school may choose, loaded only when chosen.
const choosable = {
    Andika: [["Andika-Regular", {}], ["Andika-Bold", { weight: "bold" }], ["Andika-Italic", { style: "italic" }]],
    OpenDyslexic: [["OpenDyslexic-Regular", {}], ["OpenDyslexic-Bold", { weight: "bold" }], ["OpenDyslexic-Italic", { style: "italic" }]],
};

async function load([family, file, descriptors]) {
    const face = new FontFace(family, `url(fonts/${file}.woff2)`, descriptors);
    try {
        document.fonts.add(await face.load());
    } catch {
        console.warn(`Crustopolis: the font fonts/${file}.woff2 could not be loaded; the browser's own font stands in.`);
    }
}

// Every element in this family from now on ("" or null: the layout's own faces); its files are
// loaded by the promise.
export function chooseFace(family) {
    chosen = family || null;
    return Promise.all((choosable[chosen] ?? []).map(([file, descriptors]) => load([chosen, file, descriptors])));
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

export async function loadFonts() {
    await Promise.all(files.map(load));
}

// A layout font's size in whole pixels: its points at 96 dpi.
export const fontPixels = font => Math.round(font.points * 96 / 72);

// A layout font ({family, points, bold, italic}) as CSS.
export function cssFont(font) {
    const px = fontPixels(font);
    const family = chosen ?? families[font.family] ?? font.family;
    return `${font.italic ? "italic " : ""}${font.bold ? "bold " : ""}${px}px "${family}", ${generic[font.family] ?? "sans-serif"}`;
}
