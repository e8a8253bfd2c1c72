// The game's windows as parts of the page, each built from its layout table and brought up to
// date from the module's view after every event. Nothing here decides anything: a press goes
// to the rules, and what the rules make of it comes back in the next view.
import { cssFont, fontPixels } from "./fonts.js";

const windowText = "#000000";

// A caption's text with its access key ("&Start") underlined; "&&" is a plain "&".
function setCaption(node, caption) {
    node.textContent = "";
    let key = null;
    const parts = caption.replace(/\r/g, "\n").split(/(&&|&.)/s);
    for (const part of parts) {
        if (part === "&&") node.append("&");
        else if (part.length === 2 && part[0] === "&") {
            const u = document.createElement("span");
            u.className = "key";
            u.textContent = part[1];
            node.append(u);
            key ??= part[1].toLowerCase();
        } else if (part) node.append(part);
    }
    return key;
}

const colourOf = c => (c === null ? null : c === "windowText" ? windowText : c);

export class GameWindow {
    // table: the window's layout table; press(name), spin(name, up) and stepRound(name) send
    // input to the rules; tr(text) gives a text of the table in the player's language.
    // picturesNow: the window's pictures are fetched as it is built (else by showPictures).
    constructor(name, table, { press, spin, stepRound, makeMap, tr, picturesNow }) {
        this.handlers = { press, spin, stepRound, makeMap };
        this.picturesNow = picturesNow;
        this.font = table.font;
        this.tr = tr;
        this.name = name;
        this.table = table;
        this.keys = new Map();  // access key letter -> element name
        this.nodes = new Map();
        this.root = document.createElement("section");
        this.root.className = "window";
        this.root.id = name;
        this.root.hidden = true;
        this.root.setAttribute("aria-label", tr(table.title));
        this.root.setAttribute("role", "dialog");
        const bar = document.createElement("div");
        bar.className = "title-bar";
        bar.textContent = tr(table.title);
        bar.setAttribute("aria-hidden", "true");
        this.client = document.createElement("div");
        this.client.className = "client";
        Object.assign(this.client.style, {
            width: `${table.width}px`, height: `${table.height}px`,
            background: colourOf(table.back) ?? "#f0f0f0", font: cssFont(table.font),
        });
        this.root.append(bar, this.client);
        for (const e of table.elements) this.add(e);
        // The main window's unseen button, which no table row holds.
        if (table.nextOrder) this.add(table.nextOrder).tabIndex = -1;
    }

    get width() { return this.table.width; }
    get height() { return this.table.height + 22; }

    add(e) {
        const { press, spin, stepRound, makeMap } = this.handlers;
        let node;
        switch (e.kind) {
        case "pushButton":
        case "threeDButton":
            node = document.createElement("button");
            node.type = "button";
            if (e.kind === "threeDButton") node.classList.add("three-d");
            node.addEventListener("click", () => press(e.name));
            break;
        case "spinButton": {
            node = document.createElement("div");
            node.className = "spin focusable";
            node.tabIndex = -1;  // the page moves the focus along the window's own Tab order
            node.setAttribute("role", "spinbutton");
            node.setAttribute("aria-label", this.tr(e.description));
            for (const [cls, up] of [["up", true], ["down", false]]) {
                const arrow = document.createElement("button");
                arrow.type = "button";
                arrow.className = cls;
                arrow.tabIndex = -1;
                arrow.setAttribute("aria-hidden", "true");
                arrow.style.background = colourOf(e.back);
                arrow.style.color = colourOf(e.text);
                arrow.addEventListener("click", () => { spin(e.name, up); node.focus({ preventScroll: true }); });
                node.append(arrow);
            }
            node.addEventListener("keydown", ev => {
                if (ev.key === "ArrowUp" || ev.key === "ArrowDown") spin(e.name, ev.key === "ArrowUp");
                // A single key steps round, from the top back to the bottom: a switch reaches every value.
                else if ((ev.key === " " || ev.key === "Enter") && !ev.repeat) stepRound(e.name);
                else return;
                ev.preventDefault();
            });
            break;
        }
        case "picture":
            if (e.drawing) {
                node = document.createElement("img");
                // The first window's at once, the others' once it is on the screen (showPictures).
                node.dataset.src = `pictures/${e.drawing}.svg`;
                if (this.picturesNow) node.src = node.dataset.src;
                node.alt = this.tr(e.description);
                node.draggable = false;
            } else {
                node = document.createElement("div");
            }
            break;
        case "map":
            node = makeMap(e);
            break;
        case "list":
            node = document.createElement("div");
            node.className = "list focusable";
            node.tabIndex = -1;
            node.setAttribute("role", "list");
            node.setAttribute("aria-label", this.tr(e.description));
            break;
        case "frame":
            node = document.createElement("div");
            node.className = "frame";
            node.innerHTML = '<div class="frame-box"></div><div class="frame-caption"></div>';
            break;
        case "threeDPanel":
            node = document.createElement("div");
            node.className = "panel";
            node.append(document.createElement("div"));
            break;
        default:
            node = document.createElement("div");
            node.className = e.kind;
        }
        node.classList.add("el");
        if (e.sunken) node.classList.add("sunken");
        if (e.align !== "left") node.classList.add(e.align);
        node.dataset.name = e.name;
        const [l, t, w, h] = e.rect;
        Object.assign(node.style, { left: `${l}px`, top: `${t}px`, width: `${w}px`, height: `${h}px` });
        if (e.font) node.style.font = cssFont(e.font);
        const text = colourOf(e.text), back = colourOf(e.back);
        if (e.kind === "line") node.style.background = text ?? windowText;
        else if (e.kind === "shape") Object.assign(node.style, { background: back, border: `1px solid ${text ?? windowText}` });
        else if (e.kind !== "spinButton" && e.kind !== "map") {
            if (text) node.style.color = text;
            if (back) node.style.background = back;
        }
        if (e.kind === "frame") {
            // The border runs through the middle of the caption's line.
            node.firstChild.style.top = `${Math.round(fontPixels(e.font ?? this.font) * 1.15 / 2)}px`;
            node.lastChild.style.background = back;
        }
        // Lines and shapes are decoration; a picture speaks through its alt text.
        if (e.kind === "line" || e.kind === "shape" || (e.kind === "picture" && !e.drawing))
            node.setAttribute("aria-hidden", "true");
        node.hidden = !e.visible;
        this.nodes.set(e.name, node);
        (e.parent ? this.nodes.get(e.parent) : this.client).append(node);
        if (e.caption) this.caption(e.name, this.tr(e.caption));
        return node;
    }

    showPictures() {
        for (const img of this.root.querySelectorAll("img[data-src]:not([src])")) img.src = img.dataset.src;
    }

    node(name) { return this.nodes.get(name); }
    nodeOfKind(kind) { return this.node(this.table.elements.find(e => e.kind === kind).name); }

    caption(name, caption) {
        const node = this.nodes.get(name);
        const target = node.classList.contains("frame") ? node.lastChild
            : node.classList.contains("panel") ? node.firstChild : node;
        if (node.dataset.caption === caption) return;
        node.dataset.caption = caption;
        const key = setCaption(target, caption);
        for (const [k, n] of this.keys) if (n === name) this.keys.delete(k);
        if (key && node.tagName === "BUTTON") this.keys.set(key, name);
    }

    // Shows an element, enabled or not (the page is touched only where that changed).
    state(name, { visible, enabled }) {
        const node = this.nodes.get(name);
        if (node.hidden !== !visible) node.hidden = !visible;
        if (node.classList.contains("disabled") === !enabled) return;
        if (node.tagName === "BUTTON") node.disabled = !enabled;
        node.classList.toggle("disabled", !enabled);
        if (node.classList.contains("spin")) for (const b of node.querySelectorAll("button")) b.disabled = !enabled;
    }

    // A spin button's value, for a screen reader.
    value(name, { now, min }) {
        const node = this.nodes.get(name);
        if (node.getAttribute("aria-valuenow") !== String(now)) node.setAttribute("aria-valuenow", now);
        if (node.getAttribute("aria-valuemin") !== String(min)) node.setAttribute("aria-valuemin", min);
    }
}

// Which windows show and which one is active: the others are inert, as a modal window leaves them.
export function showWindows(windows, states, active) {
    for (const [name, state] of Object.entries(states)) {
        const root = windows[name].root;
        const hidden = state !== "shown" && state !== "modal", inert = name !== active;
        const modal = state === "modal" ? "true" : "false";
        if (root.hidden !== hidden) root.hidden = hidden;
        if (root.inert !== inert) {
            root.inert = inert;
            root.classList.toggle("inactive", inert);
        }
        if (root.getAttribute("aria-modal") !== modal) root.setAttribute("aria-modal", modal);
    }
}
