// The browser edition on phones and tablets: at each size, upright and sideways, a day played by
// taps alone delivers, and every tap on the way lands on a target at least 24 × 24 pixels that
// nothing covers (where the map's blocks or the oven's arrows are smaller, the bigger control
// that does the same is tapped). In Chromium with a touch screen, and in WebKit, whose driver
// has none, at the same sizes. On a touch screen the note names the device, and closes.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { browserNames, launch } from "./lib/browsers.mjs";
import { serve } from "./lib/server.mjs";
import { site } from "./lib/paths.mjs";
import { blockPoint, delivered, firstOrder } from "./lib/day.mjs";

const finger = 24;
// The smallest phone has room for fingers once its note is closed.
const sizes = [[390, 844], [844, 390], [768, 1024], [1024, 768], [360, 640, "the note closed"]];

// Taps the element's middle, once it is sure that the tap lands on it and that it is big enough.
async function tap(page, selector, what = selector) {
    const target = await page.evaluate(s => {
        const node = document.querySelector(s);
        const r = node.getBoundingClientRect();
        const x = r.left + r.width / 2, y = r.top + r.height / 2;
        const hit = document.elementFromPoint(x, y);
        return { x, y, width: r.width, height: r.height, hit: hit === node || node.contains(hit), on: hit?.outerHTML.slice(0, 80) };
    }, selector);
    assert.ok(target.hit, `${what}: the tap lands on ${target.on}`);
    assert.ok(target.width >= finger && target.height >= finger, `${what}: ${target.width} × ${target.height}`);
    await page.tap(target.x, target.y);
}

const blockWidth = page => page.evaluate(() => document.querySelector("#frmPizza [data-name=picPizza]").getBoundingClientRect().width / 361 * 16);

// The block's own place on the map where it is big enough, or else the order's row on the board.
async function tapOrder(page, order) {
    if (await blockWidth(page) >= finger) {
        const { x, y } = await blockPoint(page, order);
        return page.tap(x, y);
    }
    const row = await page.evaluate(([x, y]) =>
        [...document.querySelectorAll("#frmPizza .list .row")].findIndex(r => r.textContent.includes(`(${x},${y})`)), order);
    assert.ok(row >= 0, `the order at ${order} is on the board`);
    await tap(page, `#frmPizza .list .row:nth-child(${row + 1})`, "the order's row");
}

async function countUp(page, to) {
    const arrow = await page.evaluate(() => document.querySelector("#frmPizza [data-name=spnBake] .up").getBoundingClientRect());
    const target = arrow.width >= finger && arrow.height >= finger ? "#frmPizza [data-name=spnBake] .up" : "#frmPizza [data-name=lblBake]";
    for (let n = 1; n <= to; ++n) {
        await tap(page, target, "the oven's count");
        await page.waitFor(c => window.crustopolis.snapshot().OvenCount === c, n, 5000);
    }
}

for (const [name, touch] of [["chromium", true], ["webkit", false]].filter(([n]) => browserNames.includes(n))) {
    describe(name, { concurrency: false }, () => {
        let browser, host;
        before(async () => { host = await serve(site); browser = await launch(name); });
        after(async () => { await browser?.close(); await host?.close(); });

        for (const [width, height, noteClosed] of sizes) {
            test(`a day by taps alone at ${width} × ${height}${noteClosed ? `, ${noteClosed}` : ""}`, async () => {
                const page = await browser.newPage({ width, height, touch });
                await page.open(host.address);
                if (touch) {
                    const note = await page.evaluate(() => !document.getElementById("note").hidden && document.getElementById("note").textContent);
                    assert.match(note || "", Math.min(width, height) < 600 ? /this phone/ : width < 1000 ? /this tablet/ : /^$/);
                    if (noteClosed) await tap(page, "#note button", "the note's Close");
                }
                await tap(page, "#frmAbout [data-name=cmdRun]", "OK");
                await page.waitFor(() => !document.getElementById("frmPizza").hidden);
                await tap(page, "#frmPizza [data-name=cmdNew]", "Start");
                const order = await firstOrder(page);
                await countUp(page, 2);
                await tap(page, "#frmPizza [data-name=cmdBake]", "Bake");
                await page.waitFor(() => window.crustopolis.snapshot().BakeTicksLeft > 0, undefined, 5000);
                await tap(page, "#frmPizza [data-name=cmdLoad]", "Load Car");
                await page.waitFor(() => window.crustopolis.snapshot().CarPizzas > 0, undefined, 5000);
                await tapOrder(page, order);
                await delivered(page);
                // And home again: by the shop's block, or the car's own picture where blocks are small.
                const shop = await page.evaluate(() => { const s = window.crustopolis.snapshot(); return [s.HomeX, s.HomeY]; });
                if (await blockWidth(page) >= finger) {
                    const { x, y } = await blockPoint(page, shop);
                    await page.tap(x, y);
                } else {
                    await tap(page, "#frmPizza [data-name=Image2]", "the car");
                }
                await page.waitFor(() => { const s = window.crustopolis.snapshot(); return s.TargetX === s.HomeX && s.TargetY === s.HomeY; }, undefined, 5000);
                await tap(page, "#frmPizza [data-name=cmdexit]", "Stop");
                await page.waitFor(() => !document.getElementById("frmSales").hidden);
                await tap(page, "#frmSales [data-name=cmdReturn]", "the results' OK");
            });
        }

        // The windows are placed again only when the browser's window says it has a new size.
        if (touch) test("a phone turned round in the middle of a day: the windows fit its new shape", async () => {
            const page = await browser.newPage({ width: 390, height: 844, touch });
            await page.open(host.address);
            await tap(page, "#frmAbout [data-name=cmdRun]", "OK");
            await page.waitFor(() => !document.getElementById("frmPizza").hidden);
            await tap(page, "#frmPizza [data-name=cmdNew]", "Start");
            await firstOrder(page);
            const placed = () => page.evaluate(() => {
                const main = document.getElementById("frmPizza");
                const r = main.getBoundingClientRect();
                return { stacked: main.classList.contains("stacked"), scale: window.crustopolis.scale(),
                         inside: r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight };
            });
            const upright = await placed();
            assert.deepEqual([upright.stacked, upright.inside], [true, true]);
            const placedFor = ([w, h, stacked]) => {
                const main = document.getElementById("frmPizza");
                const r = main.getBoundingClientRect();
                return innerWidth === w && innerHeight === h && main.classList.contains("stacked") === stacked &&
                    r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;
            };
            for (const [width, height, stacked] of [[844, 390, false], [390, 844, true]]) {
                await page.resize(width, height);
                await page.waitFor(placedFor, [width, height, stacked], 5000).catch(() => {});
                const now = await placed();
                assert.deepEqual([now.stacked, now.inside], [stacked, true], `at ${width} × ${height}`);
            }
            assert.equal((await placed()).scale, upright.scale);
        });

        if (touch) test("the note closes, and the windows take its room", async () => {
            const page = await browser.newPage({ width: 844, height: 390, touch });
            await page.open(host.address);
            const scale = await page.evaluate(() => window.crustopolis.scale());
            await tap(page, "#note button", "the note's Close");
            assert.equal(await page.evaluate(() => document.getElementById("note").hidden), true);
            assert.ok(await page.evaluate(() => window.crustopolis.scale()) > scale);
        });
    });
}
