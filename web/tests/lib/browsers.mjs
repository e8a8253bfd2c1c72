// Debian's Chromium (through playwright-core) and Firefox ESR (through puppeteer-core over
// WebDriver BiDi), headless, behind one small interface. Neither driver downloads a browser.
import { chromium } from "playwright-core";
import puppeteer from "puppeteer-core";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

// Chromium's background services would reach for the network, which these machines close.
const chromiumArgs = ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--autoplay-policy=user-gesture-required"];

export const browserNames = ["chromium", "firefox"];

export async function launch(name) {
    if (name === "chromium") {
        const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true, args: chromiumArgs });
        return new Browser(name, {
            newPage: async ({ width, height, ratio, locale, touch }) => {
                const context = await browser.newContext({
                    viewport: { width, height }, deviceScaleFactor: ratio, locale, hasTouch: !!touch, isMobile: false,
                });
                // No network here: a new tab's address is all a test wants of it.
                await context.route(/^https?:\/\/(?!127\.0\.0\.1)/, route => route.fulfill({ status: 200, contentType: "text/html", body: "" }));
                return new PlaywrightPage(await context.newPage());
            },
            close: () => browser.close(),
        });
    }
    const profile = mkdtempSync(join(tmpdir(), `crustopolis-${name}-`));
    const browser = await puppeteer.launch({
        browser: "firefox", executablePath: "/usr/bin/firefox-esr", headless: true, userDataDir: profile,
        extraPrefsFirefox: { "media.autoplay.default": 1, "browser.shell.checkDefaultBrowser": false },
    });
    return new Browser(name, {
        newPage: async ({ width, height, ratio }) => {
            const page = await browser.newPage();
            await page.setViewport({ width, height, deviceScaleFactor: ratio });
            return new PuppeteerPage(page);
        },
        close: async () => { await browser.close(); rmSync(profile, { recursive: true, force: true }); },
    });
}

class Browser {
    constructor(name, impl) { this.name = name; this.impl = impl; }
    // options: width, height, ratio (device pixels per CSS pixel), locale (the browser's language;
    // Chromium only), touch (a touch screen; Chromium only).
    newPage(options = {}) { return this.impl.newPage({ width: 760, height: 520, ratio: 1, ...options }); }
    close() { return this.impl.close(); }
}

// What the tests do with a page, the same in both drivers. Keys are named as the DOM names
// them; a chord is written "Alt+s".
class PageBase {
    constructor(page) {
        this.page = page;
        this.messages = [];
        this.requests = [];
        page.on("request", r => this.requests.push(r.url()));
        page.on("console", m => this.messages.push(`${typeof m.type === "function" ? m.type() : m.type}: ${m.text()}`));
        page.on("pageerror", e => this.messages.push(`pageerror: ${e.message}`));
    }
    // Opens the page and waits for its first window, and (unless `firstWindowOnly`) for what the
    // page loads after it: the other windows' fonts and the clips.
    async open(address, { firstWindowOnly = false } = {}) {
        await this.page.goto(address);
        await this.waitFor(() => document.documentElement.dataset.ready === "true");
        if (!firstWindowOnly) await this.waitFor(() => document.documentElement.dataset.loaded === "true");
    }
    evaluate(fn, ...args) { return this.page.evaluate(fn, ...args); }
    async waitFor(fn, arg, timeout = 60000) {
        const until = Date.now() + timeout;
        for (;;) {
            // A page that reloads meanwhile is asked again once it is back.
            if (await this.page.evaluate(fn, arg).catch(() => false)) return;
            if (Date.now() > until) throw new Error(`waited ${timeout} ms in vain for ${fn}`);
            await new Promise(r => setTimeout(r, 50));
        }
    }
    async click(selector) {
        const box = await this.evaluate(s => {
            const r = document.querySelector(s).getBoundingClientRect();
            return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
        }, selector);
        await this.page.mouse.click(box.x, box.y);
    }
    mouseClick(x, y) { return this.page.mouse.click(x, y); }
    tap(x, y) { return this.page.touchscreen.tap(x, y); }
    async screenshot() { return Buffer.from(await this.page.screenshot({ type: "png" })); }
}

class PlaywrightPage extends PageBase {
    key(chord) { return this.page.keyboard.press(chord); }
    // The address of the tab that `act` opens.
    async newTabAfter(act) {
        const [tab] = await Promise.all([this.page.context().waitForEvent("page"), act()]);
        await tab.waitForURL(url => url.protocol !== "about:");
        return tab.url();
    }
}

class PuppeteerPage extends PageBase {
    async newTabAfter(act) {
        // With no network Firefox shows its error page, which names the address it could not reach.
        const address = t => {
            const failed = /^about:neterror\?(.*)$/.exec(t.url());
            return failed ? new URLSearchParams(failed[1]).get("u") : t.url();
        };
        const here = new URL(this.page.url()).origin;
        const opened = this.page.browser().waitForTarget(t => /^https?:/.test(address(t)) && !address(t).startsWith(here), { timeout: 30000 });
        await act();
        return address(await opened);
    }
    async key(chord) {
        const keys = chord.split("+");
        const last = keys.pop();
        for (const k of keys) await this.page.keyboard.down(k);
        await this.page.keyboard.press(last);
        for (const k of keys.reverse()) await this.page.keyboard.up(k);
    }
}
