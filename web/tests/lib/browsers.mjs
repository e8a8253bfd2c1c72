// Debian's Chromium (through playwright-core), Firefox ESR (through puppeteer-core over
// WebDriver BiDi), both headless, and WebKitGTK's MiniBrowser (Safari's engine, through
// WebKitWebDriver and selenium-webdriver) full-screen on an Xvfb display of the page's size,
// behind one small interface. No driver downloads a browser.
import { chromium } from "playwright-core";
import puppeteer from "puppeteer-core";
import { Builder, Key } from "selenium-webdriver";
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { createServer } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";

// Chromium's background services would reach for the network, which these machines close.
const chromiumArgs = ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--autoplay-policy=user-gesture-required"];

// CRUSTOPOLIS_BROWSERS=webkit (or a comma-separated list) runs the tests in those alone.
export const browserNames = (process.env.CRUSTOPOLIS_BROWSERS || "chromium,firefox,webkit").split(",");

const miniBrowser = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

export async function launch(name) {
    if (name === "webkit") return launchWebKit();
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
        close: async () => { await browser.close(); rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 }); },
    });
}

class Browser {
    constructor(name, impl) { this.name = name; this.impl = impl; }
    // options: width, height, ratio (device pixels per CSS pixel), locale (the browser's language;
    // Chromium only), touch (a touch screen; Chromium only).
    newPage(options = {}) { return this.impl.newPage({ width: 760, height: 520, ratio: 1, ...options }); }
    close() { return this.impl.close(); }
}

// WebDriver classic has one MiniBrowser at a time, and MiniBrowser's window no smaller than its
// toolbar: each page gets an Xvfb screen of its own size, with the browser full-screen on it.
function launchWebKit() {
    let current = null;
    const closeCurrent = async () => {
        const c = current;
        current = null;
        if (!c) return;
        await c.driver?.quit().catch(() => {});
        for (const child of [c.webDriver, c.xvfb]) if (child && child.exitCode === null) {
            const gone = new Promise(resolve => child.once("exit", resolve));
            child.kill();
            await gone;
        }
    };
    return new Browser("webkit", {
        newPage: async ({ width, height, ratio }) => {
            await closeCurrent();
            current = {};
            current.xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", `${width * ratio}x${height * ratio}x24`, "-nolisten", "tcp"],
                { stdio: ["ignore", "ignore", "ignore", "pipe"] });
            const display = await new Promise((resolve, reject) => {
                let out = "";
                current.xvfb.stdio[3].on("data", d => { out += d; if (out.includes("\n")) resolve(out.trim()); });
                current.xvfb.once("exit", code => reject(new Error(`Xvfb ended (${code})`)));
            });
            const port = await freePort();
            current.webDriver = spawn("WebKitWebDriver", [`--port=${port}`], {
                // GDK draws the window at the device-pixel ratio.
                env: { ...process.env, DISPLAY: `:${display}`, GDK_SCALE: `${ratio}` }, stdio: "ignore",
            });
            const driver = await connect(`http://127.0.0.1:${port}`);
            current.driver = driver;
            // Full-screen lays the page over the whole display, as a phone's browser shows it.
            await driver.manage().window().setRect({ x: 0, y: 0, width, height });
            for (let i = 0; i < 100 && JSON.stringify(await driver.executeScript("return [innerWidth, innerHeight]")) !== JSON.stringify([width, height]); ++i)
                await new Promise(r => setTimeout(r, 50));
            return new WebDriverPage(driver);
        },
        close: closeCurrent,
    });
}

async function freePort() {
    const server = createServer();
    await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
    const { port } = server.address();
    await new Promise(resolve => server.close(resolve));
    return port;
}

// The driver takes a moment to listen.
async function connect(address) {
    const capabilities = {
        browserName: "MiniBrowser",
        "webkitgtk:browserOptions": { binary: miniBrowser, args: ["--automation", "--full-screen", "--autoplay-policy=deny"] },
    };
    for (let i = 0; ; ++i) {
        try {
            return await new Builder().usingServer(address).withCapabilities(capabilities).build();
        } catch (error) {
            if (i >= 100) throw error;
            await new Promise(r => setTimeout(r, 100));
        }
    }
}

// Waiting and clicking, the same whatever drives the page: by its evaluate() and mouseClick().
class Driven {
    async waitFor(fn, arg, timeout = 60000) {
        const until = Date.now() + timeout;
        for (;;) {
            // A page that reloads meanwhile is asked again once it is back.
            if (await this.evaluate(fn, arg).catch(() => false)) return;
            if (Date.now() > until) throw new Error(`waited ${timeout} ms in vain for ${fn}`);
            await new Promise(r => setTimeout(r, 50));
        }
    }
    async click(selector) {
        const box = await this.evaluate(s => {
            const r = document.querySelector(s).getBoundingClientRect();
            return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
        }, selector);
        await this.mouseClick(box.x, box.y);
    }
}

// What the tests do with a page, the same in Playwright and Puppeteer. Keys are named as the DOM names
// them; a chord is written "Alt+s".
class PageBase extends Driven {
    constructor(page) {
        super();
        this.page = page;
        this.messages = [];
        this.requests = [];
        page.on("request", r => this.requests.push(r.url()));
        page.on("console", m => this.messages.push(`${typeof m.type === "function" ? m.type() : m.type}: ${m.text()}`));
        page.on("pageerror", e => this.messages.push(`pageerror: ${e.message}`));
    }
    // To the address, without waiting for the game.
    goto(address) { return this.page.goto(address); }
    // Opens the page and waits for its first window, and (unless `firstWindowOnly`) for what the
    // page loads after it: the other windows' fonts and the clips.
    async open(address, { firstWindowOnly = false } = {}) {
        await this.page.goto(address);
        await this.waitFor(() => document.documentElement.dataset.ready === "true");
        if (!firstWindowOnly) await this.waitFor(() => document.documentElement.dataset.loaded === "true");
    }
    evaluate(fn, ...args) { return this.page.evaluate(fn, ...args); }
    // A script's source run in the page, as the driver runs its own (the page's policy forbids eval).
    run(source) { return this.page.evaluate(s => { (0, eval)(s); }, source); }
    mouseClick(x, y) { return this.page.mouse.click(x, y); }
    tap(x, y) { return this.page.touchscreen.tap(x, y); }
    async screenshot() { return Buffer.from(await this.page.screenshot({ type: "png" })); }
}

class PlaywrightPage extends PageBase {
    key(chord) { return this.page.keyboard.press(chord); }
    // The browser's window to a new size, as a phone turned round (Chromium only).
    resize(width, height) { return this.page.setViewportSize({ width, height }); }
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

// Selenium's keys by the DOM's names.
const seleniumKeys = { Alt: Key.ALT, Control: Key.CONTROL, Shift: Key.SHIFT, Enter: Key.ENTER, Tab: Key.TAB, Escape: Key.ESCAPE,
    F1: Key.F1, F2: Key.F2, F3: Key.F3, F4: Key.F4, F5: Key.F5, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN,
    ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, Home: Key.HOME, " ": Key.SPACE, Space: Key.SPACE };

// WebDriver classic has no console of the page's: the test host's page records it (server.mjs)
// and it is read back after each step.
class WebDriverPage extends Driven {
    constructor(driver) {
        super();
        this.driver = driver;
        this.recorded = [];
    }
    get messages() { return this.recorded; }
    get requests() { return []; }
    goto(address) { return this.driver.get(address); }
    async open(address, { firstWindowOnly = false } = {}) {
        await this.driver.get(address);
        await this.waitFor(() => document.documentElement.dataset.ready === "true");
        if (!firstWindowOnly) await this.waitFor(() => document.documentElement.dataset.loaded === "true");
    }
    async evaluate(fn, ...args) {
        const result = await this.driver.executeScript(`return (${fn}).apply(null, arguments)`, ...args);
        const lines = await this.driver.executeScript("const l = window.consoleLines ?? []; window.consoleLines = []; return l;").catch(() => []);
        this.recorded.push(...lines);
        return result;
    }
    run(source) { return this.driver.executeScript(source); }
    mouseClick(x, y) {
        return this.driver.actions({ async: true }).move({ x: Math.round(x), y: Math.round(y), origin: "viewport" }).press().release().perform();
    }
    // WebKitGTK's driver has no touch screen: a tap is the pointer's press and release there.
    tap(x, y) { return this.mouseClick(x, y); }
    async key(chord) {
        const keys = chord.split("+").map(k => seleniumKeys[k] ?? k);
        const last = keys.pop();
        let a = this.driver.actions({ async: true });
        for (const k of keys) a = a.keyDown(k);
        a = a.keyDown(last).keyUp(last);
        for (const k of [...keys].reverse()) a = a.keyUp(k);
        await a.perform();
    }
    async newTabAfter(act) {
        const before = new Set(await this.driver.getAllWindowHandles());
        await act();
        for (let i = 0; i < 200; ++i) {
            const handles = await this.driver.getAllWindowHandles();
            const tab = handles.find(h => !before.has(h));
            if (tab) {
                const here = await this.driver.getWindowHandle();
                await this.driver.switchTo().window(tab);
                let address = "";
                for (let j = 0; j < 200 && !/^https?:/.test(address); ++j) {
                    address = await this.driver.getCurrentUrl();
                    if (!/^https?:/.test(address)) await new Promise(r => setTimeout(r, 50));
                }
                await this.driver.switchTo().window(here);
                return address;
            }
            await new Promise(r => setTimeout(r, 50));
        }
        throw new Error("no new tab");
    }
    async screenshot() { return Buffer.from(await this.driver.takeScreenshot(), "base64"); }
}
