// The browser edition for a screen reader and the keyboard: axe-core finds no serious or critical
// fault in any window, and a keyboard-only day hears its news through the live region.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { launch, browserNames } from "./lib/browsers.mjs";
import { serve } from "./lib/server.mjs";
import { site } from "./lib/paths.mjs";
import { delivered, firstOrder, resultsShown, startByKeyboard } from "./lib/day.mjs";
import { decodePng } from "./lib/png.mjs";

const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

// The serious and critical faults axe finds on the page as it is now.
async function faults(page) {
    if (!await page.evaluate(() => !!window.axe)) await page.run(axeSource);
    const found = await page.evaluate(async () => {
        const result = await window.axe.run(document, { resultTypes: ["violations"] });
        return result.violations.filter(v => v.impact === "serious" || v.impact === "critical")
            .map(v => `${v.id} (${v.impact}): ${v.nodes.slice(0, 3).map(n => n.target.join(" ")).join(", ")}`);
    });
    return found;
}

const heard = page => page.evaluate(() => [...document.getElementById("said").children].map(p => p.textContent));

for (const name of browserNames) {
    describe(name, { concurrency: false }, () => {
        let browser, host;
        before(async () => { host = await serve(site); browser = await launch(name); });
        after(async () => { await browser?.close(); await host?.close(); });

        test("axe finds nothing serious in the About, main, results and help windows", async () => {
            const page = await browser.newPage();
            await page.open(host.address);
            assert.deepEqual(await faults(page), [], "About");
            await page.click("#frmAbout [data-name=cmdRun]");
            await page.click("#frmPizza [data-name=cmdNew]");
            await firstOrder(page);
            assert.deepEqual(await faults(page), [], "main window");
            await page.key("F1");
            await page.waitFor(() => !document.getElementById("help").hidden);
            assert.deepEqual(await faults(page), [], "help");
            await page.key("Escape");
            await page.click("#frmPizza [data-name=cmdexit]");
            await resultsShown(page);
            assert.deepEqual(await faults(page), [], "results");
            // The screen reader's table is not painted: its caption is nowhere to be seen or hit.
            const hit = await page.evaluate(() => {
                const caption = document.querySelector("#frmSales caption"), r = caption.getBoundingClientRect();
                return document.elementFromPoint(r.left + Math.min(r.width, 20) / 2, r.top + Math.min(r.height, 10) / 2) === caption;
            });
            assert.equal(hit, false, "the results table's caption shows");
        });

        test("a keyboard-only day hears the new order and the delivery", async () => {
            const page = await browser.newPage();
            await page.open(host.address);
            await startByKeyboard(page);
            await page.waitFor(() => [...document.getElementById("said").children].some(p => /order/i.test(p.textContent)));
            // F2 asks for the clock, wherever the focus is.
            await page.key("F2");
            await page.waitFor(() => /\d+:\d\d/.test(document.getElementById("said").lastElementChild?.textContent ?? ""));
            for (let i = 0; i < 20 && await page.evaluate(() => window.crustopolis.focused()) !== "cmdLoad"; ++i) await page.key("Tab");
            await page.key("Enter");
            for (let i = 0; i < 20 && await page.evaluate(() => window.crustopolis.focused()) !== "picPizza"; ++i) await page.key("Shift+Tab");
            await page.key("n");
            // The focused block says what it holds, as the screen reader reads it.
            const block = await page.evaluate(() => document.activeElement.getAttribute("aria-label"));
            assert.match(block, /^\d+, \d+: order, \d pizzas?, phoned \d+:\d\d$/);
            await page.key("Enter");
            await delivered(page);
            await page.waitFor(() => [...document.getElementById("said").children].some(p => /deliver/i.test(p.textContent)));
            const sentences = await heard(page);
            assert.ok(sentences.some(s => /order/i.test(s)), sentences.join(" | "));
            assert.ok(sentences.some(s => /deliver/i.test(s)), sentences.join(" | "));
        });
    });
}

// Forced colours (Windows' high contrast) are emulated in Chromium.
if (browserNames.includes("chromium")) describe("chromium in forced colours", { concurrency: false }, () => {
    let browser, host;
    before(async () => { host = await serve(site); browser = await launch("chromium"); });
    after(async () => { await browser?.close(); await host?.close(); });

    test("the oven's arrows stay arrows, one up and one down", async () => {
        const page = await browser.newPage({ width: 657, height: 453, ratio: 2 });
        await page.page.emulateMedia({ forcedColors: "active" });
        await page.open(host.address);
        await page.click("#frmAbout [data-name=cmdRun]");
        await page.waitFor(() => !document.getElementById("frmPizza").hidden);
        const rects = await page.evaluate(() => ["up", "down"].map(c => {
            const r = document.querySelector(`#frmPizza [data-name=spnBake] .${c}`).getBoundingClientRect();
            return [r.left, r.top, r.width, r.height];
        }));
        const png = decodePng(await page.screenshot());
        // The ink (anything but the arrow's own background) in the top and the bottom half.
        const ink = ([l, t, w, h]) => {
            const [x0, y0, x1, y1] = [l + 2, t + 2, l + w - 2, t + h - 2].map(v => Math.round(v * 2));
            const back = png.colour(x0, y0);
            const half = [0, 0];
            for (let y = y0; y < y1; ++y) for (let x = x0; x < x1; ++x)
                if (png.colour(x, y) !== back) ++half[y < (y0 + y1) / 2 ? 0 : 1];
            return half;
        };
        const [up, down] = rects.map(ink);
        assert.ok(up[1] > up[0] && up[0] + up[1] > 0, `up: ${up}`);
        assert.ok(down[0] > down[1], `down: ${down}`);
    });
});
