// The keyboard's focus: the page tells the module where it is, whenever it moves, and moves it
// where the module says (Tab, a window that comes up, the rules' choice). The module's focus
// decides what the map outlines.
export class Focus {
    // moved(): the focus has moved (the map redraws its outline).
    constructor(game, windows, map, moved) {
        this.game = game;
        this.windows = windows;
        this.map = map;
        this.moved = moved;
        document.addEventListener("focusin", () => { this.report(); moved(); });
        document.addEventListener("focusout", () => requestAnimationFrame(() => { this.report(); moved(); }));
    }

    // Tells the module which window's element has the focus, if any: again only when the focus
    // has moved since, or `always` (after the page moved it where the module said).
    report(always = false) {
        const node = document.activeElement;
        if (node === this.reported && !always) return;
        this.reported = node;
        const w = node?.closest?.(".window"), element = node?.closest?.("[data-name]");
        const name = w && this.windows[w.id] ? w.id : "";
        this.game.focusMovedTo(name, name && element ? element.dataset.name : "");
    }

    // Moves the focus to the window's element (the map: to its cursor's block).
    moveTo(windowName, element) {
        const node = this.windows[windowName]?.node(element);
        if (!node) return;
        if (node === this.map.node) this.map.focus();
        else node.focus({ preventScroll: true });
        this.report(true);
        this.moved();
    }

    // After the windows have been drawn: an element in a window that has just come up can take it.
    later(windowName, element) {
        requestAnimationFrame(() => this.moveTo(windowName, element));
    }
}
