// The windows on the page: all at one scale, the largest at which the main window fits the
// browser's, each centred, positions on device pixels so that edges stay sharp; and on a touch
// screen too small for fingers, a note that says so.
const margin = 8;
const note = document.getElementById("note");
const stage = document.getElementById("stage");

export class Stage {
    // windows: each with root, width and height (and shrinks, when it may be drawn smaller);
    // smallScreen: the note's text, with %1 the block's width and %2 x %3 the screen it needs.
    constructor(main, windows, map, smallScreen) {
        this.main = main;
        this.windows = windows;
        this.map = map;
        this.smallScreen = smallScreen;
        this.scale = 1;
    }

    // Places the windows for the browser window's size; again only when that has changed (or
    // `again`: a window has come up).
    place(again = false) {
        const dpr = window.devicePixelRatio || 1;
        const size = `${innerWidth}x${innerHeight}@${dpr}`;
        if (size === this.placedFor && !again) return;
        this.placedFor = size;
        const main = this.main;
        this.scale = Math.max(Math.min((innerWidth - 2 * margin) / main.width, (innerHeight - 2 * margin) / main.height), 0.25);
        const snap = v => Math.round(v * dpr) / dpr;
        for (const w of this.windows) {
            const scale = w.shrinks
                ? Math.min(this.scale, (innerWidth - 2 * margin) / w.width, (innerHeight - 2 * margin) / w.height)
                : this.scale;
            w.root.style.transform = `scale(${scale})`;
            w.root.style.left = `${snap((innerWidth - w.width * scale) / 2)}px`;
            w.root.style.top = `${snap((innerHeight - w.height * scale) / 2)}px`;
        }
        this.map.setScale(this.scale);
        stage.dataset.scale = this.scale;
        this.noteSmallScreen();
    }

    // On a touch screen, a block of the map (the smallest thing to tap) should be 24 pixels wide,
    // as a fingertip needs; where it cannot be, the page says on which screens it would be.
    noteSmallScreen() {
        const block = 16 * this.scale;
        const small = matchMedia("(pointer: coarse)").matches && block < 24;
        note.hidden = !small;
        if (!small) return;
        const needed = 24 / 16;
        note.textContent = this.smallScreen.replace("%1", Math.floor(block))
            .replace("%2", Math.ceil(this.main.width * needed + 2 * margin)).replace("%3", Math.ceil(this.main.height * needed + 2 * margin));
    }
}
