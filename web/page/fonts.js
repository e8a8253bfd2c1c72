// The free fonts that stand in for the layout's font names, served with the page. A font that
// cannot be loaded leaves the browser's own in its place, with one line in the console. Which
// face draws which of the layout's families is the module's (useFacesOf).
const families = {}, generic = {};

const files = [
    ["Liberation Sans", "LiberationSans-Regular", {}], ["Liberation Sans", "LiberationSans-Bold", { weight: "bold" }],
    ["Liberation Serif", "LiberationSerif-Regular", {}], ["Liberation Serif", "LiberationSerif-Bold", { weight: "bold" }],
    ["Liberation Mono", "LiberationMono-Regular", {}], ["Liberation Mono", "LiberationMono-Bold", { weight: "bold" }],
    ["Comic Neue", "ComicNeue-Regular", {}], ["Comic Neue", "ComicNeue-Bold", { weight: "bold" }],
    ["Comic Neue", "ComicNeue-Italic", { style: "italic" }],
    ["PT Sans", "PTS55F", {}], ["PT Sans", "PTS75F", { weight: "bold" }], ["PT Sans", "PTS56F", { style: "italic" }],
];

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
    await Promise.all(files.map(async ([family, file, descriptors]) => {
        const face = new FontFace(family, `url(fonts/${file}.woff2)`, descriptors);
        try {
            document.fonts.add(await face.load());
        } catch {
            console.warn(`Crustopolis: the font fonts/${file}.woff2 could not be loaded; the browser's own font stands in.`);
        }
    }));
}

// A layout font's size in whole pixels: its points at 96 dpi.
export const fontPixels = font => Math.round(font.points * 96 / 72);

// A layout font ({family, points, bold, italic}) as CSS.
export function cssFont(font) {
    const px = fontPixels(font);
    const family = families[font.family] ?? font.family;
    return `${font.italic ? "italic " : ""}${font.bold ? "bold " : ""}${px}px "${family}", ${generic[font.family] ?? "sans-serif"}`;
}
