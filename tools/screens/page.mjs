// The browser edition through one fixed day, in Debian's Chromium, headless: a picture of the
// page (1024x768, one device pixel per CSS pixel) at each of the day's milestones, to compare
// two builds pixel by pixel.
// Usage: node tools/screens/page.mjs SITE_DIR OUT_DIR   (SITE_DIR: a build's build-web/site)
//
// The page's clock is Playwright's fake one, paused: time moves only when this script says, so
// every run reaches each picture at the same game moment, and the About window's OK seeds the
// day's random numbers with the same wall-clock time. It is the desktop's day
// (tools/screens/desktop.cpp): the same seed, and the same input at the same moments.
import { createRequire } from "node:module";
import { mkdirSync } from "node:fs";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { serve } from "../../web/tests/lib/server.mjs";

const root = resolve(fileURLToPath(import.meta.url), "../../..");
// playwright-core is the web tests' (web/node_modules, from scripts/build-web.sh --tests).
const { chromium } = createRequire(join(root, "web", "package.json"))("playwright-core");

// The wall clock at the About window's OK, which seeds the day: the desktop's DaySeed, in
// milliseconds. The page opens a tenth of a second before.
const okPressed = Date.UTC(2026, 0, 5, 12, 0, 0);

const [siteDir, outDir] = process.argv.slice(2);
if (!siteDir || !outDir) {
    console.error("usage: node tools/screens/page.mjs SITE_DIR OUT_DIR");
    process.exit(2);
}
mkdirSync(outDir, { recursive: true });

const host = await serve(resolve(siteDir));
// Chromium's background services would reach for the network, which these machines close.
const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium", headless: true,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
        "--disable-component-update", "--disable-sync", "--autoplay-policy=user-gesture-required",
        // A repaint of part of a tile draws the pictures under it anew with other edges: whole
        // tiles, so a picture is drawn alike in every run.
        "--disable-partial-raster"],
});
try {
    // No service worker: every run loads the build's own files, with nothing kept from before.
    const context = await browser.newContext({
        viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1, locale: "en-US", serviceWorkers: "block",
    });
    await context.clock.install({ time: okPressed - 100 });
    await context.clock.pauseAt(okPressed - 100);
    const page = await context.newPage();
    const problems = [];
    page.on("pageerror", e => problems.push(`pageerror: ${e.message}`));
    page.on("console", m => { if (m.type() === "error") problems.push(`console: ${m.text()}`); });
    await page.goto(host.address);
    await until(page, () => document.documentElement.dataset.ready === "true" && document.fonts.status === "loaded"
        && [...document.images].every(i => i.complete));

    const wait = ms => context.clock.runFor(ms);
    const centre = async selector => {
        const r = await page.locator(selector).boundingBox();
        if (!r) throw new Error(`${selector} is not on the page`);
        return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
    };
    const click = async selector => {
        const p = await centre(selector);
        await page.mouse.click(p.x, p.y);
        await wait(100);
    };
    const shoot = async name => {
        await wait(0);
        await page.screenshot({ path: join(outDir, `${name}.png`), animations: "disabled", caret: "hide" });
    };

    await wait(100);
    await shoot("browser-1-about");
    await click("#frmAbout [data-name=cmdRun]");  // OK
    await wait(400);
    await shoot("browser-2-idle");

    await click("#frmPizza [data-name=cmdNew]");  // Start
    await wait(27_400);  // two calls
    for (let i = 0; i < 3; ++i) await click("#frmPizza [data-name=spnBake] .up");  // three to bake
    await click("#frmPizza [data-name=cmdBake]");
    await click("#frmPizza [data-name=cmdLoad]");
    // The first order's block, as the board shows it: "6:01   (18,6)     1".
    const first = await page.locator("#frmPizza [data-name=lstPizza] .row").first().textContent();
    const [, x, y] = /\((\d+),(\d+)\)/.exec(first);
    const map = await page.locator("#frmPizza [data-name=picPizza]").boundingBox();
    const k = map.width / 361;  // the map is drawn at the page's scale; blocks are 16 pixels
    await page.mouse.click(map.x + (24 + 16 * (x - 1) + 8) * k, map.y + (336 - 16 * y + 8) * k);
    await wait(100);
    await wait(2900);  // the car on its way, the pizzas in the oven
    await shoot("browser-3-midday");

    await click("#frmPizza [data-name=cmdNew]");  // Pause
    await wait(400);
    await shoot("browser-4-paused");

    await click("#frmPizza [data-name=cmdNew]");  // on with the day: the car delivers
    await wait(9900);
    await click("#frmPizza [data-name=cmdexit]");  // Stop
    await wait(2900);
    if (await page.locator("#frmSales").isHidden()) throw new Error("Stop brought no results window");
    await shoot("browser-5-results");
    if (problems.length) throw new Error(problems.join("\n"));
} finally {
    await browser.close();
    await host.close();
}

// Waits, on the real clock, for a condition on the page.
async function until(page, condition, timeout = 60_000) {
    const end = Date.now() + timeout;
    while (!(await page.evaluate(condition))) {
        if (Date.now() > end) throw new Error(`waited in vain for ${condition}`);
        await new Promise(r => setTimeout(r, 50));
    }
}
