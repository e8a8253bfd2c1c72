// The help pages in a window of the page's own, over the game, with a Close button; Escape
// closes it too (keys.js), and the focus goes back where it was. The pages are the desktop's,
// worded here for the browser: its Close button instead of the desktop's Ctrl+W (which would
// close the tab), and the address's ?pace= instead of the command line's --pace.
export class Help {
    // shown(): the window has come up and is to be placed.
    // words: the module's help title, {context, title}, in English; key(event): the page's
    // keys, which reach it from the help's text too.
    constructor(language, words, closeWord, shown, key) {
        this.shownHook = shown;
        const title = language.phrase(words.context, words.title);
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
        Object.assign(client.style, { width: `${this.width}px`, height: `${this.clientHeight}px` });
        // The help's text comes in a frame made when the help is first opened: a frame is a
        // document of its own, which costs a slow phone's first window tens of milliseconds.
        this.frame = null;
        this.makeFrame = () => {
            const frame = document.createElement("iframe");
            frame.title = title;
            frame.addEventListener("load", () => {
                const doc = frame.contentDocument;
                if (!doc) return;
                forTheBrowser(doc, closeWord);
                doc.addEventListener("keydown", key, { capture: true });
            });
            frame.src = language.helpFile;
            client.prepend(frame);
            return frame;
        };
        this.closeButton = document.createElement("button");
        this.closeButton.type = "button";
        this.closeButton.textContent = closeWord;
        this.closeButton.addEventListener("click", () => this.close());
        const buttons = document.createElement("div");
        buttons.className = "help-bar";
        buttons.append(this.closeButton);
        client.append(buttons);
        help.append(bar, client);
        help.style.zIndex = 4;
        this.root = help;
    }

    get width() { return 560; }
    get clientHeight() { return 520; }
    get height() { return this.clientHeight + 22; }
    get shown() { return !this.root.hidden; }
    get hasFocus() { return this.shown && this.root.contains(document.activeElement); }

    open() {
        this.frame ??= this.makeFrame();
        this.returnTo = document.activeElement;
        this.root.hidden = false;
        this.shownHook();
        this.closeButton.focus({ preventScroll: true });
    }

    close() {
        this.root.hidden = true;
        this.returnTo?.focus?.({ preventScroll: true });
    }
}

// The desktop's words in the help that do not hold in the browser.
function forTheBrowser(doc, closeWord) {
    for (const b of doc.querySelectorAll("b")) {
        if (b.textContent.trim() === "Ctrl+W") b.textContent = closeWord;
        const pace = /^crustopolis --pace (slow|slower)$/.exec(b.textContent.trim());
        if (pace) {
            const address = new URL(window.location.href);
            address.searchParams.set("pace", pace[1]);
            address.hash = "";
            const link = doc.createElement("a");
            link.href = address.href;
            link.target = "_top";
            link.textContent = `?pace=${pace[1]}`;
            b.replaceChildren(link);
        }
    }
}
