// The windows on the page: all at one scale, the largest at which the main window fits the
// browser's, each centred, positions on device pixels so that edges stay sharp. On a touch
// screen, on a screen held upright, or where the main window is drawn smaller than its table,
// the page is for fingers: a screen too narrow for the main window side by side has its panel
// under the map, which makes everything bigger, buttons lower than a fingertip grow into the
// room around them, each other window is as big as it fits, and bigger things stand in for the
// map's blocks and the oven's arrows (page.js). On a touch screen where the blocks are smaller
// than a fingertip, a note (which can be closed) says how to play, in its own place at the
// bottom. A page of the tables' size or more, on a desktop's screen, is drawn as they are.
const margin = 8;
const note = document.getElementById("note");
const stage = document.getElementById("stage");

// How much bigger the stacked main window must be drawn before it is worth leaving the tables'
// arrangement (a tablet upright keeps it).
const stackedGain = 1.1;

export class Stage {
    // windows: each with root, width and height; the main window may also be stacked, and a
    // window of the game's may grow its buttons. notes: the note's text on a phone and on a tablet.
    constructor(main, windows, map, notes, closeWord) {
        this.main = main;
        this.windows = windows;
        this.map = map;
        this.notes = notes;
        this.scale = 1;
        // The school's scale (settings.js), or null: the largest that fits. A chosen scale is
        // kept only as far as the browser's window holds it.
        this.chosenScale = null;
        this.noteClosed = false;
        this.measure();
        this.noteText = document.createElement("span");
        const close = document.createElement("button");
        close.type = "button";
        close.textContent = closeWord;
        close.addEventListener("click", () => {
            this.noteClosed = true;
            this.place();
        });
        note.replaceChildren(this.noteText, close);
    }

    // The browser window's size, read only here: reading it after the page has changed makes the
    // browser lay the page out there and then, so a tick never reads it (resized() does).
    measure() {
        this.viewport = { width: innerWidth, height: innerHeight };
    }

    // The browser window has changed its size: the windows are placed again.
    resized() {
        this.measure();
        this.place();
    }

    // The main window's scale, stacked or not, in the room left above `reserved` pixels.
    fit(fingers, reserved) {
        const main = this.main;
        const { width: innerWidth, height: innerHeight } = this.viewport;
        const room = [innerWidth - 2 * margin, innerHeight - reserved - 2 * margin];
        const scaleAs = stacked => {
            const [w, h] = main.sizeOf(stacked);
            return Math.min(room[0] / w, room[1] / h);
        };
        const side = scaleAs(false), stacked = fingers ? scaleAs(true) : 0;
        return stacked > side * stackedGain ? { scale: stacked, stacked: true } : { scale: Math.max(side, 0.25), stacked: false };
    }

    // Places the windows for the browser window's size as last measured; again only when that (or
    // the note, or the chosen scale) has changed, or `again`: a window has come up.
    place(again = false) {
        const dpr = window.devicePixelRatio || 1;
        const { width: innerWidth, height: innerHeight } = this.viewport;
        const size = `${innerWidth}x${innerHeight}@${dpr} ${this.noteClosed} ${this.chosenScale}`;
        if (size === this.placedFor && !again) return;
        this.placedFor = size;
        const touch = matchMedia("(pointer: coarse)").matches;
        const fingers = touch || screen.height > screen.width || this.fit(false, 0).scale < 1;
        let fit = this.fit(fingers, 0);
        const small = touch && 16 * fit.scale < 24 && !this.noteClosed;
        note.hidden = !small;
        if (small) {
            this.noteText.textContent = this.notes[Math.min(screen.width, screen.height) < 600 ? "phone" : "tablet"];
            fit = this.fit(fingers, note.offsetHeight);
        }
        this.main.arrange(fit.stacked);
        document.documentElement.classList.toggle("fingers", fingers);
        this.scale = this.chosenScale ? Math.min(this.chosenScale, fit.scale) : fit.scale;
        const height = innerHeight - (small ? note.offsetHeight : 0);
        const snap = v => Math.round(v * dpr) / dpr;
        for (const w of this.windows) {
            // No window is ever wider or taller than the page; for fingers, each other one is as big as it
            // fits, up to its table's size or the main window's scale, whichever is larger.
            const fits = Math.min((innerWidth - 2 * margin) / w.width, (height - 2 * margin) / w.height);
            const scale = w === this.main ? this.scale : Math.min(fits, fingers ? Math.max(this.scale, 1) : this.scale);
            w.root.style.transform = `scale(${scale})`;
            w.root.style.left = `${snap((innerWidth - w.width * scale) / 2)}px`;
            w.root.style.top = `${snap((height - w.height * scale) / 2)}px`;
            w.root.style.setProperty("--scale", scale);
            w.growButtons?.(fingers ? scale : 0);
        }
        this.map.setScale(this.scale);
        stage.dataset.scale = this.scale;
    }
}
