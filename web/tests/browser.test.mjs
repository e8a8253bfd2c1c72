// The browser edition in Debian's Chromium and Firefox ESR, headless: a day by mouse and a day by
// keyboard, each to a delivery in the results window, with every clip started when the rules
// play it; the windows against their layout tables at device-pixel ratios 1 and 2; and a broken
// server that leaves a silent game with one line in the console.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { launch, browserNames } from "./lib/browsers.mjs";
import { serve } from "./lib/server.mjs";
import { decodePng } from "./lib/png.mjs";
import { root, site, webBuild } from "./lib/paths.mjs";
import { blockPoint, delivered, firstOrder, loadFirstOrderByMouse, resultsShown, snapshot, startByKeyboard, text } from "./lib/day.mjs";
import { shownAsThePicture } from "./lib/visible.mjs";

const main = "#frmPizza";
// The desktop's layout tables, printed by the same tables compiled for Node.
const layoutTables = JSON.parse(execFileSync(process.execPath, [join(webBuild, "bin", "crustopolis-layout-tables.js")], { encoding: "utf8" }));

// A WAVE file's playing length in whole milliseconds, from its format and data chunks.
function wavePlayingMs(bytes) {
    let at = 12, rate = 0, frameBytes = 0;
    while (at + 8 <= bytes.length) {
        const id = bytes.toString("latin1", at, at + 4), size = bytes.readUInt32LE(at + 4);
        if (id === "fmt ") {
            rate = bytes.readUInt32LE(at + 12);
            frameBytes = bytes.readUInt16LE(at + 20);
        } else if (id === "data") return Math.floor(size / frameBytes * 1000 / rate);
        at += 8 + size + (size & 1);
    }
    throw new Error("no data chunk");
}

// The desktop's clips' lengths: what a waiting play of each holds the day for.
const waveLengths = Object.fromEntries(["phone", "carbeep", "ding", "tada"].map(name =>
    [name, wavePlayingMs(readFileSync(join(root, "assets", "sounds", `${name}.wav`)))]));

async function playedClips(page) {
    const played = await page.evaluate(() => window.crustopolis.played);
    assert.ok(played.length > 0, "no clip was played");
    for (const p of played) assert.ok(p.heard, `${p.clip} at ${Math.round(p.at)} ms was not started`);
    return new Set(played.map(p => p.clip));
}

for (const name of browserNames) {
    describe(name, { concurrency: false }, () => {
        let browser, host;
        before(async () => {
            host = await serve(site);
            browser = await launch(name);
        });
        after(async () => {
            await browser?.close();
            await host?.close();
        });

        test("a day by mouse: bake, load, drive, deliver, stop, results", async () => {
            const page = await browser.newPage();
            await page.open(host.address);
            const order = await loadFirstOrderByMouse(page);
            const point = await blockPoint(page, order);
            await page.mouseClick(point.x, point.y);
            await delivered(page);
            await page.waitFor(() => window.crustopolis.played.some(p => p.clip === "ding"), undefined, 30000);
            await page.click(`${main} [data-name=cmdexit]`);  // Stop
            await resultsShown(page);
            assert.match(await text(page, "#frmSales [data-name=lblOnTime]"), /^ *[1-9]\d* On-Time Deliver(y|ies)$/);
            assert.notEqual(await text(page, "#frmSales [data-name=lblSales]"), "$0");
            assert.deepEqual([...await playedClips(page)].sort(), ["carbeep", "ding", "phone", "tada"]);
            await page.click("#frmSales [data-name=cmdReturn]");
            await page.waitFor(() => document.getElementById("frmSales").hidden);
            assert.deepEqual(page.messages.filter(m => /error|warn/i.test(m)), []);
        });

        test("a day by keyboard: Tab, arrows, access keys and the map cursor", async () => {
            const page = await browser.newPage();
            await page.open(host.address);
            await page.waitFor(() => window.crustopolis.focused() === "cmdRun");
            await page.key("Enter");  // OK: the main window opens with the map in focus
            await page.waitFor(() => window.crustopolis.focused() === "picPizza");
            await page.key("Alt+s");  // Start
            await page.key("Control+m");
            assert.equal(await page.evaluate(() => window.crustopolis.muted()), true, "Ctrl+M mutes");
            await page.key("Control+m");
            assert.equal(await page.evaluate(() => window.crustopolis.muted()), false, "and Ctrl+M again unmutes");
            await firstOrder(page);
            // From Start, Tab goes round to the map, and on to Load Car.
            await tabTo(page, "Tab", "picPizza");
            await tabTo(page, "Tab", "cmdLoad");
            await page.key("Enter");
            await page.waitFor(() => window.crustopolis.snapshot().CarPizzas > 0);
            await tabTo(page, "Shift+Tab", "picPizza");
            await page.key("n");  // the cursor jumps to the first order
            await page.key("Enter");
            await delivered(page);
            await page.key("Alt+s");  // Stop
            await resultsShown(page);
            assert.match(await text(page, "#frmSales [data-name=lblOnTime]"), /^ *[1-9]\d* On-Time Deliver(y|ies)$/);
            await page.waitFor(() => window.crustopolis.focused() === "cmdReturn");
            await page.key("Enter");
            await page.waitFor(() => document.getElementById("frmSales").hidden);
            await page.waitFor(() => window.crustopolis.focused() === "cmdNew");  // ready for the next day
            const clips = await playedClips(page);
            for (const clip of ["phone", "carbeep", "tada"]) assert.ok(clips.has(clip), clip);
        });

        // At the tables' own size, and on a phone held upright, whose panel goes under the map.
        for (const [size, screen] of [["", {}], [" on a phone held upright", { width: 390, height: 844 }]]) {
            test(`every step of a day shows what the day's picture shows${size}: windows, elements and the map`, async () => {
                const page = await browser.newPage(screen);
                await page.open(host.address);
                const check = moment => shownAsThePicture(page, layoutTables.frmPizza, moment);
                const until = (fn, arg) => page.waitFor(fn, arg, 30000);
                await check("About");
                await page.click("#frmAbout [data-name=cmdRun]");
                await until(() => !document.getElementById("frmPizza").hidden);
                await check("idle");
                await page.click(`${main} [data-name=cmdNew]`);
                await check("started");
                const order = await firstOrder(page);
                await check("an order");
                for (const n of [1, 2]) {
                    await page.click(`${main} [data-name=spnBake] .up`);
                    await until(c => window.crustopolis.snapshot().OvenCount === c, n);
                    await check(`count ${n}`);
                }
                await page.click(`${main} [data-name=cmdBake]`);
                await until(() => window.crustopolis.snapshot().BakeTicksLeft > 0);
                await check("baking");
                await page.key("F1");
                await until(() => !document.getElementById("help").hidden);
                await check("help over the day");
                await page.key("Escape");
                await until(() => document.getElementById("help").hidden);
                await page.click(`${main} [data-name=cmdLoad]`);
                await until(() => window.crustopolis.snapshot().CarPizzas > 0);
                await check("loaded");
                const point = await blockPoint(page, order);
                await page.mouseClick(point.x, point.y);
                await until(() => window.crustopolis.snapshot().UnitsDriven > 0);
                await check("driving");
                await page.click(`${main} [data-name=cmdNew]`);  // Pause
                await until(() => window.crustopolis.snapshot().RunState === 2);
                await check("paused");
                await page.click(`${main} [data-name=cmdNew]`);  // and on again
                await until(() => window.crustopolis.snapshot().RunState !== 2);
                await check("resumed");
                await until(() => window.crustopolis.snapshot().BakeTicksLeft === 0);
                await check("baked");
                await delivered(page);
                await check("delivered");
                await page.click(`${main} [data-name=cmdexit]`);  // Stop
                await resultsShown(page);
                await check("results");
                await page.click("#frmSales [data-name=cmdReturn]");
                await until(() => document.getElementById("frmSales").hidden);
                await check("after the day");
            });
        }

        test("Tab and Shift+Tab walk the main window's chain among the stops in use, the page's focus with them", async () => {
            const page = await browser.newPage();
            await page.open(host.address);
            await startByKeyboard(page);
            await tabTo(page, "Tab", "picPizza");
            const chain = layoutTables.frmPizza.tabChain;
            for (const [key, step] of [["Tab", 1], ["Shift+Tab", -1]]) {
                const visited = [];
                do {
                    await page.key(key);
                    const [module, onPage] = await page.evaluate(() =>
                        [window.crustopolis.focused(), document.activeElement.closest("[data-name]")?.dataset.name]);
                    assert.equal(onPage, module, `${key}: the page's focus is where the module has it`);
                    visited.push(module);
                } while (visited.at(-1) !== "picPizza" && visited.length <= chain.length);
                const at = visited.map(name => chain.indexOf(name));
                assert.equal(visited.at(-1), "picPizza", `${key} comes round to the map: ${visited}`);
                assert.ok(at.slice(0, -1).every((i, n) => i >= 0 && (n === 0 || (i - at[n - 1]) * step > 0)), `${key}: ${visited}`);
                for (const name of ["cmdLoad", "cmdNew", "cmdNextOrder"]) assert.ok(visited.includes(name), `${key} reaches ${name}`);
                assert.ok(!visited.includes("cmdGo"), `${key} passes Go, not in use before Load Car`);
            }
        });

        test("the About window's web button opens the maker's site in a new tab", async () => {
            const page = await browser.newPage();
            await page.open(host.address);
            const address = await page.newTabAfter(() => page.click("#frmAbout [data-name=Command2]"));
            assert.equal(address, "https://www.brightwick.example/");
        });

        for (const ratio of [1, 2]) {
            test(`the windows match their layout tables at device-pixel ratio ${ratio}`, async () => {
                const page = await browser.newPage({ width: 641 + 16, height: 415 + 22 + 16, ratio });
                await page.open(host.address);
                const scale = await page.evaluate(() => window.crustopolis.scale());
                assert.equal(scale, 1);
                await checkWindow(page, "frmAbout", ratio);
                await page.click("#frmAbout [data-name=cmdRun]");
                await page.waitFor(() => !document.getElementById("frmPizza").hidden);
                await checkWindow(page, "frmPizza", ratio);
                const png = decodePng(await page.screenshot());
                assert.equal(png.width, (641 + 16) * ratio);
                const at = async (selector, dx, dy) => {
                    const r = await page.evaluate(s => { const b = document.querySelector(s).getBoundingClientRect(); return [b.left, b.top]; }, selector);
                    return png.colour(Math.round((r[0] + dx) * ratio), Math.round((r[1] + dy) * ratio));
                };
                const back = el => layoutTables.frmPizza.elements.find(e => e.name === el).back;
                assert.equal(await at(`${main} .client`, 2, 2), layoutTables.frmPizza.back);       // the window's dark blue
                assert.equal(await at(`${main} [data-name=Frame2]`, 3, 40), back("Frame2"));       // the Sales frame's red
                assert.equal(await at(`${main} [data-name=picPizza]`, 2, 2), back("picPizza"));    // the map's white
                assert.equal(await at(`${main} [data-name=picPizza]`, 24, 16), "#000000");         // its top-left grid corner
                assert.equal(await at(`${main} [data-name=Shape2]`, 40, 3), back("Shape2"));       // the car panel's cyan
            });
        }

        // The map is painted again only where its draw list changed, the grid's lines there
        // copied from a picture of them made for the scale: what that leaves on the canvas is
        // what painting the whole list gives, while the car drives, and (where the browser's
        // window can be resized) again at a new scale.
        test("the map painted where it changed is the map painted whole, before and after a rescale", async () => {
            const page = await browser.newPage({ width: 760, height: 520, ratio: 2 });
            await page.open(host.address);
            await page.waitFor(() => document.documentElement.dataset.loaded === "true");
            // Pixels that differ from the whole list's, after a paint of it all.
            const differing = () => page.evaluate(() => {
                const canvas = document.querySelector("#frmPizza [data-name=picPizza] canvas");
                const ctx = canvas.getContext("2d");
                const before = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
                window.crustopolis.repaintMap();
                const after = ctx.getImageData(0, 0, canvas.width, canvas.height).data;
                let differ = 0;
                for (let i = 0; i < before.length; i += 4)
                    if (before[i] !== after[i] || before[i + 1] !== after[i + 1] || before[i + 2] !== after[i + 2]) ++differ;
                return differ;
            });
            const carAt = async ([x, y]) => {
                const p = await blockPoint(page, [x, y]);
                await page.mouseClick(p.x, p.y);
                await page.waitFor(([bx, by]) => { const s = window.crustopolis.snapshot(); return s.CarX === bx && s.CarY === by; }, [x, y], 90000);
            };
            const order = await loadFirstOrderByMouse(page);
            await carAt(order);
            assert.equal(await differing(), 0, "after the drive to the order");
            if (!page.resize) return;
            const scale = await page.evaluate(() => window.crustopolis.scale());
            await page.resize(600, 420);
            await page.waitFor(was => window.crustopolis.scale() !== was, scale);
            const { HomeX, HomeY } = await snapshot(page);
            await carAt([HomeX, HomeY]);
            assert.equal(await differing(), 0, "after the drive home at the new scale");
        });

        test("the clips, served compressed, hold the day exactly as long as the desktop's WAVE files play", async () => {
            const page = await browser.newPage();
            await page.open(host.address);
            const holds = await page.evaluate(names => Object.fromEntries(names.map(n => [n, window.crustopolis.holds(n)])), Object.keys(waveLengths));
            assert.deepEqual(holds, waveLengths);
            assert.deepEqual(page.messages.filter(m => /error|warn/i.test(m)), []);  // every clip decoded
        });

        test("a clip not in yet rings unheard and holds nothing, as a missing one; once in, it holds its length", async () => {
            let release;
            const held = new Promise(resolve => { release = resolve; });
            const clip = readFileSync(join(site, "sounds/phone.mp3"));
            const late = await serve(site, path => path === "/sounds/phone.mp3" ? held.then(() => ({ status: 200, type: "audio/mpeg", body: clip })) : null);
            try {
                const page = await browser.newPage();
                await page.open(late.address, { firstWindowOnly: true });
                await page.click("#frmAbout [data-name=cmdRun]");
                await page.click(`${main} [data-name=cmdNew]`);
                await firstOrder(page);  // the telephone rang before its clip came: the order came all the same
                const rings = () => page.evaluate(() => window.crustopolis.played.filter(p => p.clip === "phone"));
                assert.deepEqual(await rings(), []);  // silent, as a missing clip
                assert.equal(await page.evaluate(() => window.crustopolis.holds("phone")), 0);
                release();
                await page.waitFor(() => document.documentElement.dataset.loaded === "true");
                assert.equal(await page.evaluate(() => window.crustopolis.holds("phone")), waveLengths.phone);
                await page.waitFor(() => window.crustopolis.played.some(p => p.clip === "phone"), undefined, 90000);
                const [ring] = await rings();
                assert.equal(ring.heard, true);
                assert.equal(ring.holds, waveLengths.phone);
                assert.deepEqual(page.messages.filter(m => /error|warn/i.test(m)), []);  // late is not missing
            } finally {
                release();
                await late.close();
            }
        });

        test("a missing clip, a broken one and a missing font: the game plays, one line each in the console", async () => {
            const broken = await serve(site, path =>
                path === "/sounds/phone.mp3" || path === "/fonts/ComicNeue-Italic.woff2" ? { status: 404 } :
                path === "/sounds/ding.mp3" ? { status: 200, type: "audio/mpeg", body: "ID3 nonsense" } : null);
            try {
                const page = await browser.newPage();
                await page.open(broken.address);
                await page.click("#frmAbout [data-name=cmdRun]");
                await page.click(`${main} [data-name=cmdNew]`);
                await firstOrder(page);  // the telephone rings unheard; the order comes all the same
                const lines = page.messages.filter(m => m.includes("Crustopolis:"));
                assert.equal(lines.length, 3, lines.join("\n"));
                for (const file of ["sounds/phone.mp3", "sounds/ding.mp3", "fonts/ComicNeue-Italic.woff2"])
                    assert.ok(lines.some(l => l.includes(file)), file);
                assert.ok(!(await page.evaluate(() => window.crustopolis.played)).some(p => p.clip === "phone"));
            } finally {
                await broken.close();
            }
        });
    });
}

// Presses Tab (or Shift+Tab) until the element has the focus, as a keyboard player would.
async function tabTo(page, key, name) {
    for (let i = 0; i < 20; ++i) {
        if (await page.evaluate(() => window.crustopolis.focused()) === name) return;
        await page.key(key);
    }
    assert.fail(`${key} never reached ${name}`);
}

// Every element that shows sits at its table's place and size, relative to its container.
async function checkWindow(page, window, ratio) {
    const table = layoutTables[window];
    const placed = await page.evaluate(w => {
        const client = document.querySelector(`#${w} .client`).getBoundingClientRect();
        const out = { client: [client.width, client.height], elements: {} };
        for (const node of document.querySelectorAll(`#${w} .client [data-name]`)) {
            const r = node.getBoundingClientRect(), p = node.parentElement.getBoundingClientRect();
            // An element that is not shown has no box: its place is what it would take.
            out.elements[node.dataset.name] = node.getClientRects().length
                ? [r.left - p.left, r.top - p.top, r.width, r.height]
                : ["left", "top", "width", "height"].map(k => parseFloat(node.style[k]));
        }
        return out;
    }, window);
    assert.deepEqual(placed.client, [table.width, table.height], `${window} at ratio ${ratio}`);
    for (const e of table.elements) {
        const got = placed.elements[e.name];
        assert.ok(got, `${window}.${e.name} is missing`);
        got.forEach((v, i) => assert.ok(Math.abs(v - e.rect[i]) < 0.02, `${window}.${e.name}: ${got} against ${e.rect}`));
    }
}
