// Crustopolis in the browser: loads the rules (WebAssembly), the fonts, the clips and the
// player's catalogue, builds the three windows from the layout tables, and after every input and
// tick draws them from the day's view. The page's own keys are those of the desktop game.
import createCrustopolis from "./crustopolis.js";
import { loadFonts, useFacesOf } from "./fonts.js";
import { Language, chooseLanguage } from "./language.js";
import { CityMap } from "./map.js";
import { Sound } from "./sound.js";
import { GameWindow } from "./windows.js";

const stage = document.getElementById("stage");
const message = document.getElementById("message");
const said = document.getElementById("said");
const note = document.getElementById("note");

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

// The main window's keyboard stops, in Tab order, as on the desktop: the map, the board, the
// oven's count, Bake, Load Car, the car's target controls (below the window's edge, their focus
// shows on the map), the buttons under the map, and the unseen button that moves the map's cursor
// to the next order: with Tab and Space alone a switch player reaches everything.
const mainTabChain = ["picPizza", "lstPizza", "spnBake", "cmdBake", "cmdLoad", "spnX", "spnY", "cmdGo", "cmdReturn",
    "cmdNew", "cmdInfo", "cmdHelp", "cmdexit", "cmdNextOrder"];
// Keys that ask the day how it stands, wherever the focus is: the clock, the car, the oven, the day.
const statusKeys = { F2: 0, F3: 1, F4: 2, F5: 3 };

// The results window read as a table: each label with its amount, row by row.
const resultRows = [["lblOnTime", "lblOnTimeSales"], ["lblLate", "lblLateSales"], ["Label8", "lblSales"],
    ["lblBaked", "lblBakedSales"], ["lblMiles", "lblMileage"], ["lblMissed", "lblMissedCost"],
    ["Label14", "lblCosts"], ["Label4", "lblProfit"], ["lblHP", "lblHour"]];

class Page {
    constructor(module, language) {
        this.module = module;
        this.language = language;
        this.sound = new Sound(module);
        this.game = new module.Game({
            play: clip => this.sound.play(clip),
            openHelp: () => this.openHelp(),
            openTab: address => window.open(address, "_blank", "noopener"),
            focusStart: () => { this.focusWanted = "cmdNew"; },
            exit: () => this.exit(),
            phrase: (context, english, count) => language.phrase(context, english, count),
        });
        if (language.translated) this.game.speakTranslated();
        this.englishWords = JSON.parse(module.pageWords());
        this.timer = 0;
        this.ended = false;
        this.shown = {};
        this.view = null;
        this.blocksKey = "";
    }

    async start(fontsLoaded, clipsFetched) {
        await Promise.all([fontsLoaded, this.sound.load(this.game, clipsFetched)]);
        document.documentElement.lang = this.language.tag;
        document.querySelector("link[rel=manifest]").href = this.language.manifest;
        useFacesOf(this.language);
        const tables = JSON.parse(this.module.layoutTables());
        const send = name => press => this.input(() => this.game.click(name, press));
        const spin = (name, up) => this.input(() => this.game.spin(name, up));
        const stepRound = name => this.input(() => this.game.stepRound(name));
        this.windows = {};
        for (const name of ["frmPizza", "frmAbout", "frmSales"]) {
            this.windows[name] = new GameWindow(name, tables[name], {
                press: send(name), spin, stepRound, makeMap: e => this.makeMap(e),
                tr: text => this.language.phrase(name, text),
            });
            stage.append(this.windows[name].root);
        }
        document.title = this.language.phrase("frmPizza", tables.frmPizza.title);
        this.addNextOrderButton();
        this.resultsTable = this.makeResultsTable();
        this.help = this.makeHelp();
        stage.append(this.help);
        addEventListener("resize", () => this.place());
        addEventListener("pointerdown", () => this.sound.unlock(), { capture: true });
        addEventListener("keydown", ev => this.key(ev), { capture: true });
        window.crustopolis = {
            snapshot: () => JSON.parse(this.game.snapshot()),
            played: this.sound.played,
            muted: () => this.sound.muted,
            scale: () => this.scale,
            focused: () => this.focusedName(),
            language: () => this.language.code,
        };
        this.settle();
        document.documentElement.dataset.ready = "true";
        // For the benchmark and the browser's own tools: when the first window is on the screen.
        requestAnimationFrame(() => performance.mark("crustopolis: first window drawn"));
    }

    // One of the page's own words, in the player's language.
    word(key) {
        return this.language.phrase("WebPage", this.englishWords[key]);
    }

    // Nothing of a day would be lost: the About window is still the only one.
    dayNotStarted() {
        return !this.view || this.view.windows.frmPizza === "not loaded";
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
        const view = JSON.parse(this.game.view());
        this.view = view;
        const main = this.windows.frmPizza;
        for (const [name, el] of Object.entries(view.elements)) {
            if (el.caption !== null) main.caption(name, el.caption);
            main.state(name, el);
        }
        main.node("spnBake").setAttribute("aria-valuenow", view.ovenCount);
        main.node("spnBake").setAttribute("aria-valuemin", 0);
        this.drawBoard(view.board, view.spokenBoard);
        this.map.moveCursor(JSON.parse(this.game.cursor()));
        this.drawMap();
        // The blocks' descriptions change only with the orders, the shop and the car.
        const key = JSON.stringify([view.board, view.home, view.car]);
        if (key !== this.blocksKey) {
            this.blocksKey = key;
            this.map.describe(JSON.parse(this.game.blocks()));
        }
        if (view.results && this.shown.frmSales !== "modal") this.fillResults(view.results);
        this.showWindows(view.windows);
        for (const sentence of view.said) this.say(sentence);
    }

    // A sentence for the screen reader, through a polite live region: a key press does not cut
    // it, and the next one waits its turn.
    say(sentence) {
        const line = document.createElement("p");
        line.textContent = sentence;
        said.append(line);
        while (said.childElementCount > 8) said.firstElementChild.remove();
    }

    drawBoard(entries, spoken) {
        const board = this.windows.frmPizza.node("lstPizza");
        const selected = board.querySelector(".selected");
        const at = selected ? [...board.children].indexOf(selected) : -1;
        board.replaceChildren(...entries.map((text, i) => {
            const row = document.createElement("div");
            row.className = "row";
            row.setAttribute("role", "listitem");
            row.setAttribute("aria-label", spoken[i] ?? text);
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

    fillResults(labels) {
        const results = this.windows.frmSales;
        for (const [name, caption] of Object.entries(labels)) if (caption !== null) results.caption(name, caption);
        const hourly = labels.lblHour !== null;
        results.state("lblHP", { visible: hourly, enabled: true });
        results.state("lblHour", { visible: hourly, enabled: true });
        const rows = resultRows.filter(([label]) => !results.node(label).hidden).map(([label, amount]) => {
            const row = document.createElement("tr");
            for (const [cell, name] of [["th", label], ["td", amount]]) {
                const c = document.createElement(cell);
                if (cell === "th") c.scope = "row";
                c.textContent = results.node(name).textContent.trim();
                row.append(c);
            }
            return row;
        });
        this.resultsTable.tBodies[0].replaceChildren(...rows);
    }

    // The results as a screen reader reads them; the window's own labels stay for the eye.
    makeResultsTable() {
        const results = this.windows.frmSales;
        const table = document.createElement("table");
        table.className = "sr-only";
        table.createCaption().textContent = this.language.phrase("frmSales", results.table.title);
        table.createTBody();
        for (const [label, amount] of resultRows)
            for (const name of [label, amount]) results.node(name).setAttribute("aria-hidden", "true");
        results.client.append(table);
        return table;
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
            w.root.setAttribute("aria-modal", state === "modal" ? "true" : "false");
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

    // The layout name of the element with the keyboard's focus.
    focusedName() {
        if (this.map?.focused) return "picPizza";
        return document.activeElement?.dataset?.name;
    }

    focusOn(w, name) {
        if (name === "picPizza") this.map.focus();
        else w.node(name)?.focus({ preventScroll: true });
        this.drawMap();
    }

    focusLater(w, name) {
        if (name) requestAnimationFrame(() => this.focusOn(w, name));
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
        this.noteSmallScreen(margin);
    }

    // On a touch screen, a block of the map (the smallest thing to tap) should be 24 pixels wide,
    // as a fingertip needs; where it cannot be, the page says on which screens it would be.
    noteSmallScreen(margin) {
        const block = 16 * this.scale;
        const small = matchMedia("(pointer: coarse)").matches && block < 24;
        note.hidden = !small;
        if (!small) return;
        const main = this.windows.frmPizza, needed = 24 / 16;
        note.textContent = this.word("smallScreen").replace("%1", Math.floor(block))
            .replace("%2", Math.ceil(main.width * needed + 2 * margin)).replace("%3", Math.ceil(main.height * needed + 2 * margin));
    }

    makeMap(e) {
        this.map = new CityMap(this.module, {
            label: this.language.phrase("frmPizza", e.description),
            press: (px, py) => this.input(() => this.game.press(px, py)),
            key: ev => this.mapKey(ev),
        });
        this.map.node.addEventListener("focusin", () => this.drawMap());
        this.map.node.addEventListener("focusout", () => requestAnimationFrame(() => this.drawMap()));
        return this.map.node;
    }

    drawMap() {
        if (!this.map || !this.view) return;
        const focused = this.focusedName();
        let outline = null;
        if (focused === "picPizza" || focused === "cmdNextOrder") outline = this.map.cursor;
        else if (focused === "cmdReturn") outline = this.view.home;
        else if (["cmdGo", "spnX", "spnY"].includes(focused)) outline = this.view.target;
        this.map.show(JSON.parse(this.game.mapPicture()), outline);
    }

    // The cursor's keys; true when the key was the map's.
    mapKey(ev) {
        const moves = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] };
        if (moves[ev.key]) this.game.moveCursor(...moves[ev.key]);
        else if (ev.key === "Home") this.game.cursorHome();
        else if (ev.key === "n" || ev.key === "N") this.game.cursorToNextOrder();
        else if (ev.key === "Enter" || ev.key === " ") {
            if (!ev.repeat) this.input(() => this.game.pressCursor());
            return true;
        } else return false;
        this.map.moveCursor(JSON.parse(this.game.cursor()));
        this.drawMap();
        return true;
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
        if (ev.key in statusKeys && !ev.altKey && !ev.ctrlKey && this.shown.frmPizza === "shown") {
            ev.preventDefault();  // F5 would reload the page, and the day with it
            this.say(this.game.status(statusKeys[ev.key]));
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
            const at = chain.indexOf(this.focusedName());
            const next = at < 0 ? (ev.shiftKey ? chain.length - 1 : 0) : (at + (ev.shiftKey ? -1 : 1) + chain.length) % chain.length;
            this.focusOn(w, chain[next]);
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
        if (this.focusedName() === "lstPizza" && (ev.key === "ArrowUp" || ev.key === "ArrowDown")) {
            ev.preventDefault();
            const rows = [...document.activeElement.children];
            const at = rows.findIndex(r => r.classList.contains("selected"));
            this.selectRow(at < 0 ? 0 : at + (ev.key === "ArrowUp" ? -1 : 1));
        }
    }

    // The switch player's button, below the window's edge as Go and Return: it moves the map's
    // cursor to the next order on the board, and Tab then wraps round to the map.
    addNextOrderButton() {
        const main = this.windows.frmPizza;
        const button = document.createElement("button");
        button.type = "button";
        button.className = "el";
        button.dataset.name = "cmdNextOrder";
        button.tabIndex = -1;
        Object.assign(button.style, { left: "424px", top: "440px", width: "97px", height: "15px" });
        button.textContent = this.language.phrase("frmPizza", "Next order");
        button.addEventListener("click", () => {
            this.game.cursorToNextOrder();
            this.map.moveCursor(JSON.parse(this.game.cursor()));
            this.drawMap();
            this.say(this.view.board.length
                ? this.map.cells.get(this.map.cursor.join(",")).getAttribute("aria-label")
                : this.language.phrase("ScreenReader", "No orders"));
        });
        main.nodes.set("cmdNextOrder", button);
        main.client.append(button);
    }

    makeHelp() {
        const title = this.language.phrase("windows::HelpViewer", "Crustopolis Help");
        const help = document.createElement("section");
        help.id = "help";
        help.className = "window";
        help.hidden = true;
        help.setAttribute("role", "dialog");
        help.setAttribute("aria-label", title);
        const bar = document.createElement("div");
        bar.className = "title-bar";
        bar.textContent = title;
        const client = document.createElement("div");
        client.className = "client";
        Object.assign(client.style, { width: "560px", height: "520px" });
        const frame = document.createElement("iframe");
        frame.title = title;
        const close = document.createElement("button");
        close.type = "button";
        close.textContent = this.word("close");
        close.addEventListener("click", () => this.closeHelp());
        const buttons = document.createElement("div");
        buttons.className = "help-bar";
        buttons.append(close);
        client.append(frame, buttons);
        help.append(bar, client);
        help.style.zIndex = 4;
        return help;
    }

    openHelp() {
        const frame = this.help.querySelector("iframe");
        if (!frame.getAttribute("src")) frame.src = this.language.helpFile;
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
        showMessage(this.word("closed"), { label: this.word("playAgain"), act: () => location.reload() });
    }
}

// Offline: after one visit the service worker has the whole site, and the game starts without the
// network. A newer version, found in the background, takes over at once while no day has been
// started, by a reload into all of the new version; otherwise on the next visit.
function keepOffline(mayReload) {
    if (!("serviceWorker" in navigator)) return;
    const hadController = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
        if (hadController && mayReload()) location.reload();
    });
    const takeOver = worker => { if (worker && navigator.serviceWorker.controller && mayReload()) worker.postMessage("take over"); };
    navigator.serviceWorker.register("sw.js").then(registration => {
        takeOver(registration.waiting);
        registration.addEventListener("updatefound", () => {
            const worker = registration.installing;
            worker.addEventListener("statechange", () => { if (worker.state === "installed") takeOver(worker); });
        });
    }).catch(error => console.warn(`Crustopolis: the game could not be kept for playing offline (${error.message}).`));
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
        document.getElementById("not-started").hidden = false;  // in every language: no rule chose one
        return;
    }
    const language = await Language.load(chooseLanguage(module));
    const page = new Page(module, language);
    keepOffline(() => page.dayNotStarted());
    await page.start(fontsLoaded, clipsFetched);
}

main();
