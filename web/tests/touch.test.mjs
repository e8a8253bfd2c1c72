// The browser edition on a touch screen: a day played by tapping alone delivers, and on a screen
// too small for fingers the page says so, and on which screens it is not.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { launch } from "./lib/browsers.mjs";
import { serve } from "./lib/server.mjs";
import { site } from "./lib/paths.mjs";
import { blockPoint, delivered, firstOrder } from "./lib/day.mjs";

const centre = (page, selector) => page.evaluate(s => {
    const r = document.querySelector(s).getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
}, selector);

async function tap(page, selector) {
    const { x, y } = await centre(page, selector);
    await page.tap(x, y);
}

// Touch is emulated in Chromium; Firefox's driver gives no touch screen over WebDriver BiDi.
describe("chromium", { concurrency: false }, () => {
    let browser, host;
    before(async () => { host = await serve(site); browser = await launch("chromium"); });
    after(async () => { await browser?.close(); await host?.close(); });

    test("a day by tapping: the oven's arrows, Load Car and a block of the map", async () => {
        const page = await browser.newPage({ width: 1000, height: 700, touch: true });
        await page.open(host.address);
        assert.equal(await page.evaluate(() => document.getElementById("note").hidden), true, "big enough: no note");
        await tap(page, "#frmAbout [data-name=cmdRun]");
        await tap(page, "#frmPizza [data-name=cmdNew]");
        const order = await firstOrder(page);
        for (const count of [1, 2]) {
            await tap(page, "#frmPizza [data-name=spnBake] .up");
            await page.waitFor(n => window.crustopolis.snapshot().OvenCount === n, count, 5000);
        }
        await tap(page, "#frmPizza [data-name=cmdLoad]");
        const point = await blockPoint(page, order);
        await page.tap(point.x, point.y);
        await delivered(page);
    });

    test("a screen too small for fingers is told which screens are not", async () => {
        const page = await browser.newPage({ width: 760, height: 520, touch: true });
        await page.open(host.address);
        const note = await page.evaluate(() => !document.getElementById("note").hidden && document.getElementById("note").textContent);
        assert.match(note || "", /978 × 672/);
    });
});
