// The game's windows as parts of the page, each built from its layout table and brought up to
// date from the module's view after every event. Nothing here decides anything: a press goes
// to the rules, and what the rules make of it comes back in the next view.
import { chosenFace, cssFont, fontPixels } from "./fonts.js";

const windowText = "#000000";

// A caption's text with its access key ("&Start") underlined; "&&" is a plain "&".
function setCaption(node, caption) {
    if (!caption.includes("&")) {
        // A caption that was one text already (the clock's, every game minute) has its text changed.
        const text = caption.replace(/\r/g, "\n"), only = node.firstChild;
        if (text && only && only === node.lastChild && only.nodeType === Node.TEXT_NODE) only.data = text;
        else node.textContent = text;
        return null;
    }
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
    // table: the window's layout table; press(name, node), spin(name, up, arrow) and
    // stepRound(name) send input to the rules (the node: what was pressed); tr(text) gives a
    // text of the table in the player's language.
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
        this.grown = new Map();  // element name -> pixels grown above and below, for fingers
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

    get width() { return this.sizeOf(this.stacked)[0]; }
    get height() { return this.sizeOf(this.stacked)[1]; }

    // The elements right of the map, its panel; none in a window without a map.
    get panel() {
        const map = this.table.elements.find(e => e.kind === "map");
        if (!map) return [];
        const right = map.rect[0] + map.rect[2];
        return this.table.elements.filter(e => !e.parent && e.rect[0] >= right);
    }

    // The window's size with its title bar, as the tables draw it or with the panel under the map.
    sizeOf(stacked) {
        if (!stacked) return [this.table.width, this.table.height + 22];
        const { width, height } = this.stackedPlace();
        return [width, height + 22];
    }

    // Where the panel goes when it is stacked: under the map's column (everything left of the
    // panel, as wide as the panel's left edge), centred in it.
    stackedPlace() {
        const panel = this.panel;
        const left = Math.min(...panel.map(e => e.rect[0])), right = Math.max(...panel.map(e => e.rect[0] + e.rect[2]));
        const top = Math.min(...panel.map(e => e.rect[1]));
        const below = Math.max(...this.table.elements.filter(e => !e.parent && e.visible && e.rect[0] < left)
            .map(e => e.rect[1] + e.rect[3]));
        const shift = [Math.round((left - (right - left)) / 2) - left, below - top];
        return { width: left, height: this.table.height + shift[1], shift };
    }

    // For fingers, a button drawn lower than a fingertip grows into the free room above and below
    // it (as far as its neighbours in the table leave), its middle where it was; scale: the
    // window's, or 0 for the tables' own sizes.
    growButtons(scale) {
        const want = scale ? 24 / scale : 0;
        if (want === this.grownTo) return;
        this.grownTo = want;
        for (const e of this.table.elements) {
            if (e.kind !== "pushButton" && e.kind !== "threeDButton") continue;
            this.grown.set(e.name, Math.max(0, Math.min(Math.ceil((want - e.rect[3]) / 2), this.roomAround(e))));
            this.place(e);
        }
    }

    // An element where the table has it, moved with the panel when stacked, grown for fingers.
    // One the table puts below the window's visible area (the car's own controls) stays below
    // it when the panel under the map makes the window taller.
    place(e) {
        const [l, t, , h] = e.rect;
        let shift = [0, 0];
        if (this.stacked && this.panel.includes(e)) shift = this.stackedPlace().shift;
        else if (this.stacked && !e.parent && t >= this.table.height) shift = [0, this.stackedPlace().shift[1]];
        const grow = this.grown.get(e.name) ?? 0;
        Object.assign(this.nodes.get(e.name).style, { left: `${l + shift[0]}px`, top: `${t + shift[1] - grow}px`, height: `${h + 2 * grow}px` });
    }

    // How far a button may grow up and down alike before it meets a shown neighbour.
    roomAround(e) {
        const [l, t, w, h] = e.rect;
        let room = Math.min(t, (e.parent ? this.table.elements.find(p => p.name === e.parent).rect[3] : this.table.height) - t - h);
        for (const o of this.table.elements) {
            if (o === e || o.parent !== e.parent || !o.visible || o.kind === "line") continue;
            const [ol, ot, ow, oh] = o.rect;
            if (ol >= l + w || ol + ow <= l) continue;
            if (ot + oh <= t) room = Math.min(room, t - (ot + oh));
            else if (ot >= t + h) room = Math.min(room, ot - (t + h));
        }
        return Math.max(0, room);
    }

    // A phone's arrangement: the panel under the map (stacked), or the tables' own.
    arrange(stacked) {
        if (stacked === !!this.stacked) return;
        this.stacked = stacked;
        for (const e of this.table.elements) if (!e.parent) this.place(e);
        const [w, h] = this.sizeOf(stacked);
        Object.assign(this.client.style, { width: `${w}px`, height: `${h - 22}px` });
        this.root.classList.toggle("stacked", stacked);
    }

    add(e) {
        const { press, spin, stepRound, makeMap } = this.handlers;
        let node;
        switch (e.kind) {
        case "pushButton":
        case "threeDButton":
            node = document.createElement("button");
            node.type = "button";
            if (e.kind === "threeDButton") node.classList.add("three-d");
            node.addEventListener("click", () => press(e.name, node));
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
                arrow.addEventListener("click", () => { spin(e.name, up, arrow); node.focus({ preventScroll: true }); });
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
        if (node.dataset.caption === caption) return;
        const target = node.classList.contains("frame") ? node.lastChild
            : node.classList.contains("panel") ? node.firstChild : node;
        node.dataset.caption = caption;
        const key = setCaption(target, caption);
        for (const [k, n] of this.keys) if (n === name) this.keys.delete(k);
        if (key && node.tagName === "BUTTON") this.keys.set(key, name);
        this.fit(node);
    }

    // In a face a school chose, a caption too big for its element is set smaller there, a pixel
    // at a time (6 px at the least), never cut off. Measured where it shows: a window that is
    // hidden is fitted when it is shown.
    fit(node) {
        if (!chosenFace() || node.clientWidth === 0) return;
        node.dataset.layoutPx ??= parseFloat(getComputedStyle(node).fontSize);
        let px = Number(node.dataset.layoutPx);
        node.style.fontSize = `${px}px`;
        // A frame's caption sits on its edge: it must stay inside the frame and clear of the
        // elements inside it.
        const caption = node.classList.contains("frame") ? node.querySelector(":scope > .frame-caption") : null;
        const crosses = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
        const over = () => {
            if (!caption) return node.scrollWidth > node.clientWidth + 1 || node.scrollHeight > node.clientHeight + 1;
            const box = caption.getBoundingClientRect();
            return box.right > node.getBoundingClientRect().right || [...node.children].some(child =>
                child !== caption && !child.classList.contains("frame-box") && !child.hidden && crosses(child.getBoundingClientRect(), box));
        };
        while (px > 6 && over()) node.style.fontSize = `${--px}px`;
    }

    fitCaptions() {
        for (const node of this.nodes.values()) if (node.dataset.caption !== undefined) this.fit(node);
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
    for (const name in states) {
        const state = states[name], root = windows[name].root;
        const hidden = state !== "shown" && state !== "modal", inert = name !== active;
        const modal = state === "modal" ? "true" : "false";
        if (root.hidden !== hidden) {
            root.hidden = hidden;
            if (!hidden) windows[name].fitCaptions();
        }
        if (root.inert !== inert) {
            root.inert = inert;
            root.classList.toggle("inactive", inert);
        }
        if (root.getAttribute("aria-modal") !== modal) root.setAttribute("aria-modal", modal);
    }
}
