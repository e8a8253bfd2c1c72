// Crustopolis in the browser: loads the rules (WebAssembly), the fonts and the clips, builds the
// three windows from the layout tables, and after every input and tick draws them from the
// day's snapshot. The page's own keys are those of the desktop game.
import createCrustopolis from "./crustopolis.js";
import { loadFonts } from "./fonts.js";
import { CityMap } from "./map.js";
import { Sound } from "./sound.js";
import { GameWindow } from "./windows.js";

const stage = document.getElementById("stage");
const message = document.getElementById("message");

function showMessage(text, button) {
    message.textContent = text;
    if (button) {
        const b = document.createElement("button");
        b.textContent = button.label;
        b.addEventListener("click", button.act);
        message.append(document.createElement("br"), b);
    }
    message.hidden = false;
}

// The main window's keyboard stops, in Tab order: the map, the board, the oven's count, Bake,
// Load Car, then the car's target controls (below the window's edge, their focus shows on the map).
const mainTabChain = ["picPizza", "lstPizza", "spnBake", "cmdBake", "cmdLoad", "spnX", "spnY", "cmdGo", "cmdReturn"];

class Page {
    constructor(module) {
        this.module = module;
        this.sound = new Sound(module);
        this.game = new module.Game({
            play: clip => this.sound.play(clip),
            openHelp: () => this.openHelp(),
            openTab: address => window.open(address, "_blank", "noopener"),
            focusStart: () => { this.focusWanted = "cmdNew"; },
            exit: () => this.exit(),
        });
        this.timer = 0;
        this.ended = false;
        this.shown = {};
        this.snapshot = null;
    }

    async start(fontsLoaded, clipsFetched) {
        await Promise.all([fontsLoaded, this.sound.load(this.game, clipsFetched)]);
        const tables = JSON.parse(this.module.layoutTables());
        const send = name => press => this.input(() => this.game.click(name, press));
        const spin = (name, up) => this.input(() => this.game.spin(name, up));
        this.windows = {};
        for (const name of ["frmPizza", "frmAbout", "frmSales"]) {
            this.windows[name] = new GameWindow(name, tables[name], {
                press: send(name), spin, makeMap: () => this.makeMap(),
            });
            stage.append(this.windows[name].root);
        }
        this.help = this.makeHelp();
        stage.append(this.help);
        this.map.setScale(1);
        addEventListener("resize", () => this.place());
        addEventListener("pointerdown", () => this.sound.unlock(), { capture: true });
        addEventListener("keydown", ev => this.key(ev), { capture: true });
        window.crustopolis = {
            snapshot: () => JSON.parse(this.game.snapshot()),
            played: this.sound.played,
            muted: () => this.sound.muted,
            scale: () => this.scale,
        };
        this.settle();
        document.documentElement.dataset.ready = "true";
        // For the benchmark and the browser's own tools: when the first window is on the screen.
        requestAnimationFrame(() => performance.mark("crustopolis: first window drawn"));
    }

    // Input reaches the rules, then the timers and the windows follow.
    input(act) {
        if (this.ended) return;
        act();
        this.settle();
    }

    settle() {
        clearTimeout(this.timer);
        if (this.ended) return;
        const wait = this.game.wake();
        if (wait >= 0) this.timer = setTimeout(() => this.settle(), wait);
        this.draw();
    }

    draw() {
        const s = JSON.parse(this.game.snapshot());
        this.snapshot = s;
        const main = this.windows.frmPizza;
        for (const [name, el] of Object.entries(s.elements)) {
            if (el.caption !== null) main.caption(name, el.caption);
            main.state(name, el);
        }
        this.drawBoard(s.lstPizza);
        this.drawMap();
        if (s.windows.frmSales === "modal" && this.shown.frmSales !== "modal") this.fillResults();
        this.showWindows(s.windows);
    }

    drawBoard(entries) {
        const board = this.windows.frmPizza.node("lstPizza");
        const selected = board.querySelector(".selected");
        const at = selected ? [...board.children].indexOf(selected) : -1;
        board.replaceChildren(...entries.map((text, i) => {
            const row = document.createElement("div");
            row.className = "row";
            row.setAttribute("role", "listitem");
            row.textContent = text;
            if (i === Math.min(at, entries.length - 1)) row.classList.add("selected");
            row.addEventListener("pointerdown", () => this.selectRow(i));
            return row;
        }));
    }

    selectRow(i) {
        const rows = [...this.windows.frmPizza.node("lstPizza").children];
        if (!rows.length) return;
        const at = Math.max(0, Math.min(i, rows.length - 1));
        rows.forEach((r, j) => r.classList.toggle("selected", j === at));
        rows[at].scrollIntoView({ block: "nearest" });
    }

    fillResults() {
        const results = this.windows.frmSales;
        const labels = JSON.parse(this.game.results());
        for (const [name, caption] of Object.entries(labels)) if (caption !== null) results.caption(name, caption);
        const hourly = labels.lblHour !== null;
        results.state("lblHP", { visible: hourly, enabled: true });
        results.state("lblHour", { visible: hourly, enabled: true });
    }

    // Which windows show, which one is active (a modal window blocks the rest), and where.
    showWindows(states) {
        const showing = state => state === "shown" || state === "modal";
        const modal = Object.keys(states).find(n => states[n] === "modal");
        const active = modal ?? (showing(states.frmPizza) ? "frmPizza" : "frmAbout");
        let focus = null;
        for (const [name, state] of Object.entries(states)) {
            const w = this.windows[name];
            const appearing = showing(state) && !showing(this.shown[name]);
            w.root.hidden = !showing(state);
            w.root.inert = name !== active;
            w.root.classList.toggle("inactive", name !== active);
            if (appearing || (name === active && this.shown.active !== active)) focus = [w, this.firstStop(w)];
        }
        // A window that comes up takes the focus at its first stop, unless the rules named a button.
        if (this.focusWanted && active === "frmPizza") focus = [this.windows.frmPizza, this.focusWanted];
        this.focusWanted = null;
        if (focus) this.focusLater(...focus);
        // Back to front: the main window, then the About window, then the results.
        this.windows.frmAbout.root.style.zIndex = 2;
        this.windows.frmSales.root.style.zIndex = 3;
        this.shown = { ...states, active };
        this.place();
    }

    firstStop(w) {
        return this.tabChain(w)[0];
    }

    // The window's keyboard stops that a person could use now, in Tab order.
    tabChain(w) {
        const chain = w.name === "frmPizza" ? mainTabChain
            : w.table.elements.filter(e => e.tabStop).sort((a, b) => a.tabIndex - b.tabIndex).map(e => e.name);
        return chain.filter(name => w.usable(name));
    }

    focusLater(w, name) {
        if (!name) return;
        requestAnimationFrame(() => w.node(name)?.focus({ preventScroll: true }));
    }

    // The windows at one scale, the largest at which the main window fits the browser's, each
    // centred. Positions land on device pixels, so edges stay sharp.
    place() {
        const main = this.windows.frmPizza;
        const margin = 8;
        this.scale = Math.min((innerWidth - 2 * margin) / main.width, (innerHeight - 2 * margin) / main.height);
        this.scale = Math.max(this.scale, 0.25);
        const dpr = window.devicePixelRatio || 1;
        const snap = v => Math.round(v * dpr) / dpr;
        const help = { root: this.help, width: 560, height: 520 + 22 };
        for (const w of [...Object.values(this.windows), help]) {
            // Help is taller than the game: it may be drawn smaller, never off the screen.
            const scale = w === help
                ? Math.min(this.scale, (innerWidth - 2 * margin) / w.width, (innerHeight - 2 * margin) / w.height)
                : this.scale;
            w.root.style.transform = `scale(${scale})`;
            w.root.style.left = `${snap((innerWidth - w.width * scale) / 2)}px`;
            w.root.style.top = `${snap((innerHeight - w.height * scale) / 2)}px`;
        }
        this.map.setScale(this.scale);
        stage.dataset.scale = this.scale;
    }

    makeMap() {
        const canvas = document.createElement("canvas");
        canvas.className = "map focusable";
        canvas.tabIndex = -1;
        canvas.setAttribute("role", "grid");
        canvas.setAttribute("aria-label", "City map");
        this.map = new CityMap(canvas, this.module);
        canvas.addEventListener("pointerdown", ev => {
            const r = canvas.getBoundingClientRect();
            const px = Math.floor((ev.clientX - r.left) * 361 / r.width);
            const py = Math.floor((ev.clientY - r.top) * 361 / r.height);
            this.input(() => this.game.press(px, py));
        });
        canvas.addEventListener("keydown", ev => this.mapKey(ev));
        canvas.addEventListener("focus", () => this.drawMap());
        canvas.addEventListener("blur", () => this.drawMap());
        return canvas;
    }

    drawMap() {
        if (!this.map || !this.snapshot) return;
        const s = this.snapshot;
        const focused = document.activeElement?.dataset?.name;
        let outline = null;
        if (focused === "picPizza") outline = JSON.parse(this.game.cursor());
        else if (focused === "cmdReturn") outline = [s.HomeX, s.HomeY];
        else if (["cmdGo", "spnX", "spnY"].includes(focused)) outline = [s.TargetX, s.TargetY];
        this.map.show(JSON.parse(this.game.mapPicture()), outline);
    }

    mapKey(ev) {
        const moves = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] };
        if (moves[ev.key]) this.game.moveCursor(...moves[ev.key]);
        else if (ev.key === "Home") this.game.cursorHome();
        else if (ev.key === "n" || ev.key === "N") this.game.cursorToNextOrder();
        else if (ev.key === "Enter" || ev.key === " ") {
            if (!ev.repeat) this.input(() => this.game.pressCursor());
        } else return;
        ev.preventDefault();
        this.drawMap();
    }

    // The page's keys, before the browser's: Tab within the active window, Alt with a button's
    // underlined letter, F1 for help, Ctrl+M for sound, the board's arrows.
    key(ev) {
        this.sound.unlock();
        if (this.ended) return;
        if (ev.key === "F1") {
            ev.preventDefault();
            this.openHelp();
            return;
        }
        if (ev.ctrlKey && !ev.altKey && (ev.key === "m" || ev.key === "M")) {
            ev.preventDefault();
            this.sound.toggleMute();
            return;
        }
        if (ev.key === "Escape" && !this.help.hidden) {
            ev.preventDefault();
            this.closeHelp();
            return;
        }
        if (!this.help.hidden && this.help.contains(document.activeElement)) return;
        const w = this.windows[this.shown.active];
        if (!w) return;
        if (ev.key === "Tab" && !ev.altKey && !ev.ctrlKey) {
            ev.preventDefault();
            const chain = this.tabChain(w);
            if (!chain.length) return;
            const at = chain.indexOf(document.activeElement?.dataset?.name);
            const next = at < 0 ? (ev.shiftKey ? chain.length - 1 : 0) : (at + (ev.shiftKey ? -1 : 1) + chain.length) % chain.length;
            w.node(chain[next]).focus({ preventScroll: true });
            this.drawMap();
            return;
        }
        if (ev.altKey && !ev.ctrlKey && ev.key.length === 1) {
            const name = w.keys.get(ev.key.toLowerCase());
            if (!name) return;
            ev.preventDefault();
            if (!w.usable(name)) return;
            // The button shows its press, but the rules have it at once.
            const button = w.node(name);
            button.focus({ preventScroll: true });
            button.classList.add("pressed");
            setTimeout(() => button.classList.remove("pressed"), 100);
            this.input(() => this.game.click(w.name, name));
            return;
        }
        if (document.activeElement?.dataset?.name === "lstPizza" && (ev.key === "ArrowUp" || ev.key === "ArrowDown")) {
            ev.preventDefault();
            const rows = [...document.activeElement.children];
            const at = rows.findIndex(r => r.classList.contains("selected"));
            this.selectRow(at < 0 ? 0 : at + (ev.key === "ArrowUp" ? -1 : 1));
        }
    }

    makeHelp() {
        const help = document.createElement("section");
        help.id = "help";
        help.className = "window";
        help.hidden = true;
        help.setAttribute("aria-label", "Crustopolis Help");
        help.innerHTML = '<div class="title-bar">Crustopolis Help</div>' +
            '<div class="client" style="width:560px;height:520px"><iframe title="Crustopolis Help"></iframe>' +
            '<div class="help-bar"><button type="button">Close</button></div></div>';
        help.querySelector("button").addEventListener("click", () => this.closeHelp());
        help.style.zIndex = 4;
        return help;
    }

    openHelp() {
        const frame = this.help.querySelector("iframe");
        if (!frame.getAttribute("src")) frame.src = "help/pizza.html";
        this.helpReturn = document.activeElement;
        this.help.hidden = false;
        this.place();
        this.help.querySelector("button").focus({ preventScroll: true });
    }

    closeHelp() {
        this.help.hidden = true;
        this.helpReturn?.focus?.({ preventScroll: true });
    }

    exit() {
        this.ended = true;
        clearTimeout(this.timer);
        for (const w of Object.values(this.windows)) w.root.hidden = true;
        this.help.hidden = true;
        showMessage("Crustopolis has closed. Thank you for playing!", { label: "Play again", act: () => location.reload() });
    }
}

async function main() {
    // The fonts and the clips come while the module compiles.
    const fontsLoaded = loadFonts();
    const clipsFetched = Sound.fetchClips();
    let module;
    try {
        module = await createCrustopolis();
    } catch (error) {
        console.error(`Crustopolis: the game's module could not be loaded (${error.message ?? error}).`);
        showMessage("Crustopolis could not start: its program did not load. Please reload the page.");
        return;
    }
    await new Page(module).start(fontsLoaded, clipsFetched);
}

main();
