// The page around the game: builds the windows from the module's layout tables, sends input to
// the module, and after every input and tick draws what the module's view says. It keeps
// nothing the module knows: which control can be used, where the keyboard's focus and the map's
// cursor are, which window is active, whether the game has ended.
import { OrderBoard } from "./board.js";
import { fontsOfWindow, loadFonts, pageFonts, useFacesOf, useTextsOf } from "./fonts.js";
import { Focus } from "./focus.js";
import { Help } from "./help.js";
import { keepOffline } from "./offline.js";
import { mapKey, pageKey } from "./keys.js";
import { CityMap } from "./map.js";
import { ResultsTable } from "./results.js";
import { applySettings } from "./settings.js";
import { Sound } from "./sound.js";
import { Stage } from "./stage.js";
import { GameWindow, showWindows } from "./windows.js";

const stage = document.getElementById("stage");
const message = document.getElementById("message");
const said = document.getElementById("said");

// The window the game is played in: the scale of the page is its.
const mainWindow = "frmPizza";
// The window the game opens with.
const firstWindow = "frmAbout";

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

export class Page {
    // pace: the day's pace by its name, from the settings (the link's ?pace= among them).
    constructor(module, language, pace) {
        this.module = module;
        this.language = language;
        this.sound = new Sound(module);
        const clipNames = JSON.parse(module.clipNames());
        this.game = new module.Game({
            play: (clip, holds) => this.sound.play(clipNames[clip], holds),
            openHelp: () => this.help.open(),
            openTab: address => window.open(address, "_blank", "noopener"),
            exit: () => this.exit(),
            phrase: (context, english, count) => language.phrase(context, english, count),
        }, pace);
        if (language.translated) this.game.speakTranslated();
        this.englishWords = JSON.parse(module.pageWords());
        this.timer = 0;
        this.waitingPresses = new Set();
    }

    // The About window comes first, as soon as its fonts are in; the other windows' fonts, the
    // clips and the offline copy follow once it is on the screen. A clip not in yet plays as a
    // missing one does: silent, holding nothing. settings: the school's (settings.js).
    async start(settings) {
        document.documentElement.lang = this.language.tag;
        document.querySelector("link[rel=manifest]").href = this.language.manifest;
        useFacesOf(this.language, JSON.parse(this.module.fontFaces()));
        const tables = JSON.parse(this.module.layoutTables());
        // What the windows may show: the tables' texts, or the catalogue's for them.
        useTextsOf(JSON.stringify(this.language.contexts ?? tables));
        await loadFonts(fontsOfWindow(tables[firstWindow]));
        this.windows = {};
        // Back to front in the tables' order: the main window, the About window, the results.
        for (const [i, [name, table]] of Object.entries(tables).entries()) {
            const w = new GameWindow(name, table, {
                press: (element, node) => this.input(() => this.game.click(name, element), node),
                spin: (element, up, arrow) => this.input(() => this.game.spin(element, up), arrow),
                stepRound: element => this.input(() => this.game.stepRound(element)),
                makeMap: e => this.makeMap(e),
                tr: text => this.language.phrase(name, text),
                picturesNow: name === firstWindow,
            });
            w.root.style.zIndex = i + 1;
            stage.append(w.root);
            this.windows[name] = w;
            if (table.resultRows) this.results = new ResultsTable(w, this.language.phrase(name, table.title));
        }
        const main = this.windows[mainWindow];
        document.title = this.language.phrase(mainWindow, main.table.title);
        this.board = new OrderBoard(main.nodeOfKind("list"));
        this.help = new Help(this.language, JSON.parse(this.module.helpTitle()), this.word("close"), () => this.stage.place(true),
            ev => pageKey(this, ev));
        stage.append(this.help.root);
        this.stage = new Stage(main, [...Object.values(this.windows), this.help], this.map,
            { phone: this.word("smallPhone"), tablet: this.word("smallTablet") }, this.word("close"));
        this.fingerControls(main);
        this.focus = new Focus(this.game, this.windows, this.map, () => this.drawMap());
        addEventListener("resize", () => this.stage.resized());
        // Sound may start on any of these gestures (iOS grants it on touchend and click), and a
        // browser may suspend it while the page is hidden: each one starts or resumes it.
        for (const gesture of ["pointerdown", "touchend", "click", "keydown"])
            addEventListener(gesture, () => this.sound.unlock(), { capture: true });
        document.addEventListener("visibilitychange", () => { if (!document.hidden) this.sound.resume(); });
        addEventListener("keydown", ev => pageKey(this, ev), { capture: true });
        // A reload or a closed tab in the middle of a day would lose it without a word.
        addEventListener("beforeunload", ev => {
            if (!this.dayInProgress()) return;
            ev.preventDefault();
            ev.returnValue = "";
        });
        window.crustopolis = {
            snapshot: () => JSON.parse(this.game.snapshot()),
            played: this.sound.played,
            holds: clip => this.game.clipLength(clip),
            muted: () => this.sound.muted,
            scale: () => this.stage.scale,
            focused: () => this.game.focus(),
            language: () => this.language.code,
            pace: () => this.game.pace(),
            mapDrawing: () => JSON.parse(this.game.mapDrawing()),
            // The whole map painted again from its draw list, as after a rescale.
            repaintMap: () => this.map.repaint(),
            held: () => this.game.held(),
            // The sound's output (an AudioContext), once a gesture has made it.
            audio: () => this.sound.context ?? null,
        };
        if (settings) applySettings(this, settings);
        this.settle();
        document.documentElement.dataset.ready = "true";
        // For the benchmark and the browser's own tools: when the first window is on the screen.
        requestAnimationFrame(() => {
            performance.mark("crustopolis: first window drawn");
            setTimeout(() => this.loadTheRest(tables));
        });
    }

    // After the first frame: the fonts of the other windows and of the map, then the clips, then
    // the copy for playing offline (which keeps what the page has fetched by then).
    async loadTheRest(tables) {
        const mapFonts = JSON.parse(this.game.mapDrawing()).flatMap(item => (item.font ? [item.font] : []));
        await loadFonts([...pageFonts, ...Object.values(tables).flatMap(fontsOfWindow), ...mapFonts]);
        this.map.makeGrid();
        this.map.makeCars();
        this.map.repaint();
        for (const w of Object.values(this.windows)) w.showPictures();
        await this.sound.load(this.game, Sound.fetchClips());
        document.documentElement.dataset.loaded = "true";
        keepOffline(() => this.dayNotStarted(), this.language);
    }

    // One of the page's own words, in the player's language.
    word(key) {
        return this.language.phrase("WebPage", this.englishWords[key]);
    }

    // Nothing of a day would be lost: the About window is still the only one.
    dayNotStarted() {
        return this.game.dayNotStarted();
    }

    // A day has started and its results are not yet shown: leaving the page now would lose it.
    dayInProgress() {
        if (this.game.ended()) return false;
        const { DayInProgress, windows } = JSON.parse(this.game.snapshot());
        return DayInProgress === 1 && windows.frmSales !== "shown" && windows.frmSales !== "modal";
    }

    // Input reaches the rules, then the timers and the windows follow. A press the rules keep
    // until a sound has ended looks pressed until then: the child sees it was taken.
    input(act, pressed) {
        if (this.game.ended()) return;
        act();
        if (pressed && this.game.held()) {
            pressed.classList.add("pressed");
            this.waitingPresses.add(pressed);
        }
        this.settle();
    }

    settle() {
        clearTimeout(this.timer);
        if (this.game.ended()) return;
        const wait = this.game.wake();
        if (wait >= 0) this.timer = setTimeout(() => this.settle(), wait);
        this.draw();
    }

    draw() {
        if (this.game.ended()) return;
        if (!this.game.held()) {
            for (const node of this.waitingPresses) node.classList.remove("pressed");
            this.waitingPresses.clear();
        }
        this.focus.report();
        const view = JSON.parse(this.game.view());
        const main = this.windows[mainWindow];
        for (const name in view.elements) {
            const el = view.elements[name];
            if (el.caption !== null) main.caption(name, el.caption);
            main.state(name, el);
        }
        for (const name in view.values) main.value(name, view.values[name]);
        if (view.board) {
            this.board.draw(view.board.entries, view.board.spoken);
            this.boardBlocks = view.board.blocks;
        }
        this.map.moveCursor(view.cursor);
        this.map.describe(view.blocks);
        if (view.results) this.results.fill(view.results);
        showWindows(this.windows, view.windows, view.active);
        this.map.shown = !main.root.hidden;
        this.stage.place();
        if (view.focus) this.focus.later(view.active, view.focus);
        this.drawMap();
        for (const sentence of view.said) this.say(sentence);
    }

    // A sentence for the screen reader, through a polite live region: a key press does not cut
    // it, and the next one waits its turn.
    say(sentence) {
        // Eight lines are kept: past them, the oldest line's node is taken out and comes back
        // as the new one.
        const line = said.childElementCount >= 8 ? said.firstElementChild : document.createElement("p");
        line.remove();
        line.textContent = sentence;
        said.append(line);
    }

    // Where the page is for fingers (stage.js), bigger things to tap for what the map's blocks
    // and the oven's arrows do (a finger needs 24 pixels): an order's row on the board drives
    // there, the car's picture brings it home, and the oven's number counts up, round from 8
    // to 0, as Space does.
    fingerControls(main) {
        const forFingers = () => document.documentElement.classList.contains("fingers");
        const driveTo = ([x, y]) => {
            const [l, t, w, h] = JSON.parse(this.module.blockRect(x, y));
            this.input(() => this.game.press(l + Math.floor(w / 2), t + Math.floor(h / 2)));
        };
        this.board.node.addEventListener("click", ev => {
            const row = ev.target.closest(".row");
            const at = [...this.board.node.children].indexOf(row);
            if (forFingers() && at >= 0 && this.boardBlocks[at]) driveTo(this.boardBlocks[at]);
        });
        const car = main.table.elements.find(e => e.kind === "picture" && e.drawing && /car/i.test(e.drawing));
        main.node(car?.name ?? "")?.addEventListener("click", () => {
            if (!forFingers()) return;
            const s = JSON.parse(this.game.snapshot());
            driveTo([s.HomeX, s.HomeY]);
        });
        const spin = main.table.elements.find(e => e.kind === "spinButton" && e.visible);
        const count = spin && main.table.elements.find(e => e.kind === "label" && e.visible && e.parent === spin.parent && e.rect[0] < spin.rect[0]);
        main.node(count?.name ?? "")?.addEventListener("click", ev => {
            if (forFingers() && this.game.usable(mainWindow, spin.name))
                this.input(() => this.game.stepRound(spin.name), ev.currentTarget);
        });
    }

    makeMap(e) {
        this.map = new CityMap(this.module, {
            label: this.language.phrase(mainWindow, e.description),
            press: (px, py) => this.input(() => this.game.press(px, py)),
            key: ev => mapKey(this, ev),
        });
        return this.map.node;
    }

    // The map as the module draws it, the focus's outline with it: what changed since the last time.
    drawMap() {
        this.map?.show(this.game.mapChanges());
    }

    exit() {
        clearTimeout(this.timer);
        for (const w of Object.values(this.windows)) w.root.hidden = true;
        this.help.root.hidden = true;
        showMessage(this.word("closed"), { label: this.word("playAgain"), act: () => location.reload() });
    }
}
