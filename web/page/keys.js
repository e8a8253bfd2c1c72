// The page's keys, before the browser's, as in the desktop game: F1 for help, F2 to F5 for how
// the day stands, Ctrl+M for sound, Escape out of help, Tab within the active window, Alt with a
// button's underlined letter; and the map cursor's keys. What each key does comes from the
// module; the page only forwards it.
export function pageKey(page, ev) {
    const { game } = page;
    page.sound.unlock();
    if (game.ended()) return;
    if (ev.key === "F1") {
        ev.preventDefault();
        page.help.open();
        return;
    }
    if (!ev.altKey && !ev.ctrlKey) {
        const answer = game.statusKey(ev.key);
        if (answer) {
            ev.preventDefault();  // F5 would reload the page, and the day with it
            page.say(answer);
            return;
        }
    }
    if (ev.ctrlKey && !ev.altKey && (ev.key === "m" || ev.key === "M")) {
        ev.preventDefault();
        page.sound.toggleMute();
        return;
    }
    if (ev.key === "Escape" && page.help.shown) {
        ev.preventDefault();
        page.help.close();
        return;
    }
    if (page.help.hasFocus) return;
    const active = game.activeWindow();
    const w = page.windows[active];
    if (!w) return;
    // Shift+Tab comes as "Unidentified" from WebKitGTK under X (its key is ISO_Left_Tab there).
    if ((ev.key === "Tab" || ev.code === "Tab") && !ev.altKey && !ev.ctrlKey) {
        ev.preventDefault();
        const next = game.tab(!ev.shiftKey);
        if (next) page.focus.moveTo(active, next);
        return;
    }
    if (ev.altKey && !ev.ctrlKey) {
        // Option with a letter on a Mac or an iPad types another character ("ß" for S): the
        // key's place says which letter it was.
        const name = (ev.key.length === 1 && w.keys.get(ev.key.toLowerCase()))
            || w.keys.get(/^Key([A-Z])$/.exec(ev.code)?.[1].toLowerCase());
        if (!name) return;
        ev.preventDefault();
        if (!game.usable(active, name)) return;
        // The button shows its press, but the rules have it at once.
        const button = w.node(name);
        button.focus({ preventScroll: true });
        button.classList.add("pressed");
        setTimeout(() => { if (!page.waitingPresses.has(button)) button.classList.remove("pressed"); }, 100);
        page.input(() => game.click(active, name), button);
    }
}

const cursorMoves = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] };

// The map cursor's keys; true when the key was the map's.
export function mapKey(page, ev) {
    const { game } = page;
    if (cursorMoves[ev.key]) game.moveCursor(...cursorMoves[ev.key]);
    else if (ev.key === "Home") game.cursorHome();
    else if (ev.key === "n" || ev.key === "N") game.cursorToNextOrder();
    else if (ev.key === "Enter" || ev.key === " ") {
        if (!ev.repeat) page.input(() => game.pressCursor());
        return true;
    } else return false;
    page.draw();
    return true;
}
