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

// The file that draws a layout font ({family, bold, italic}) in the player's language: its
// face's, in the weight and style nearest to it that is served (the browser slants or thickens
// the rest).
function fileOf({ family, bold, italic }) {
    const face = families[family] ?? family;
    const ofFace = files.filter(([f]) => f === face);
    const score = ([, , d]) => (!!d.weight === !!bold ? 2 : 0) + (!!d.style === !!italic ? 1 : 0);
    return ofFace.sort((a, b) => score(b) - score(a))[0];
}

const loading = new Map();  // file name -> promise of its load

function loadFile([family, file, descriptors]) {
    if (!loading.has(file))
        loading.set(file, (async () => {
            const face = new FontFace(family, `url(fonts/${file}.woff2)`, descriptors);
            try {
                document.fonts.add(await face.load());
            } catch {
                console.warn(`Crustopolis: the font fonts/${file}.woff2 could not be loaded; the browser's own font stands in.`);
            }
        })());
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
    const family = families[font.family] ?? font.family;
    return `${font.italic ? "italic " : ""}${font.bold ? "bold " : ""}${px}px "${family}", ${generic[font.family] ?? "sans-serif"}`;
}
