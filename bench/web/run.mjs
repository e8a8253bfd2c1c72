// The browser edition's benchmarks (see README.md), each beside a bare page (one button) in the
// same run: the time to the About window's OK and to the first order, unthrottled and on a slow
// phone (Slow 4G and a CPU four times slower, through Chromium's DevTools protocol); the bytes of
// a first visit with the service worker against the page's own; the script time of a timer tick
// in a minute of play on the slow CPU; Lighthouse's four scores (mobile); and the WebAssembly
// runner's days per second against the native one. The site is served compressed, as
// scripts/play-web.sh serves it. Run after scripts/build-web.sh --tests and a native build:
//     node bench/web/run.mjs [ROUNDS] [--only=site,about,bytes,ticks,lighthouse,days]
// BENCH_CORES (a taskset list, "0-6"): everything runs on those cores, the browser included, away
// from the machine's other work.
import { execFileSync, spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, relative } from "node:path";
import { chromium } from "../../web/node_modules/playwright-core/index.mjs";
import { serve } from "../../web/tools/serve.mjs";
import { site, webBuild, nativeBuild } from "../../web/tests/lib/paths.mjs";

if (process.env.BENCH_CORES && !process.env.BENCH_PINNED) {
    const pinned = spawnSync("taskset", ["-c", process.env.BENCH_CORES, process.execPath, ...process.argv.slice(1)],
        { stdio: "inherit", env: { ...process.env, BENCH_PINNED: process.env.BENCH_CORES } });
    process.exit(pinned.status ?? 1);
}

const args = process.argv.slice(2);
const rounds = Number(args.find(a => /^\d+$/.test(a)) ?? 7);
const only = args.find(a => a.startsWith("--only="))?.slice(7).split(",");
const wanted = part => !only || only.includes(part);

const sorted = xs => [...xs].sort((a, b) => a - b);
const median = xs => sorted(xs)[Math.floor(xs.length / 2)];
const quantile = (xs, q) => sorted(xs)[Math.min(xs.length - 1, Math.floor(q * xs.length))];
const ms = xs => `${median(xs).toFixed(0)} ms (${Math.min(...xs).toFixed(0)}–${Math.max(...xs).toFixed(0)})`;
const kib = n => `${(n / 1024).toFixed(0)} KiB`;

const root = process.getuid?.() === 0;
const chromiumArgs = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", ...(root ? ["--no-sandbox"] : [])];
const slowPhone = { latency: 150, download: 1.6e6 / 8, upload: 750e3 / 8, cpu: 4 };

// The bare page: one button, as small as a page can be.
const bareFolder = mkdtempSync(join(tmpdir(), "crustopolis-bare-"));
writeFileSync(join(bareFolder, "index.html"), '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8">' +
    '<meta name="viewport" content="width=device-width, initial-scale=1"><meta name="description" content="A bare page">' +
    "<title>Bare</title><link rel=\"icon\" href=\"data:,\"></head><body><main><button type=\"button\">OK</button></main></body></html>");

// The site as built: its files by folder, as they lie on the disk (fonts, clips and icons are
// sent so; the rest is compressed on the way).
if (wanted("site")) {
    const files = dir => readdirSync(dir).flatMap(name => {
        const path = join(dir, name);
        return statSync(path).isDirectory() ? files(path) : [path];
    });
    const all = files(site);
    const folders = new Map();
    for (const file of all) {
        const folder = relative(site, file).split("/").slice(0, -1).join("/") || ".";
        folders.set(folder, [...(folders.get(folder) ?? []), file]);
    }
    console.log(`site: ${all.length} files, ${kib(all.reduce((n, f) => n + statSync(f).size, 0))} on the disk`);
    for (const [folder, list] of [...folders].sort())
        console.log(`  ${folder}: ${list.length} files, ${kib(list.reduce((n, f) => n + statSync(f).size, 0))}` +
                    (list.length <= 4 || folder === "fonts" ? ` (${list.filter(f => folder !== "fonts" || /LiberationSans-Bold|ComicNeue-Italic/.test(f))
                        .map(f => `${relative(join(site, folder), f)} ${kib(statSync(f).size)}`).join(", ")})` : ""));
}

const game = await serve(site);
const bare = await serve(bareFolder);
const browser = await chromium.launch({ executablePath: "/usr/bin/chromium", headless: true, args: chromiumArgs });

// The frame in which the About window's OK (the bare page's button) is first visible, and with
// `order`, the frame in which the first order is on the board after OK and Start are pressed
// as soon as they can be: milliseconds from the start of the navigation.
async function firstWindow(host, throttle, order) {
    const context = await browser.newContext({ viewport: { width: 412, height: 823 }, deviceScaleFactor: 2.625 });
    await context.addInitScript(() => {
        const visible = selector => { const b = document.querySelector(selector); return b !== null && b.checkVisibility(); };
        const watch = (name, selector) => {
            const look = () => { if (visible(selector)) window[name] = performance.now(); else requestAnimationFrame(look); };
            requestAnimationFrame(look);
        };
        watch("benchOk", "#frmAbout [data-name=cmdRun], main > button");
        window.benchWatchOrder = () => watch("benchOrder", "#frmPizza [role=listitem]");
    });
    const page = await context.newPage();
    if (throttle) {
        const cdp = await context.newCDPSession(page);
        await cdp.send("Network.enable");
        await cdp.send("Network.emulateNetworkConditions", {
            offline: false, latency: throttle.latency, downloadThroughput: throttle.download, uploadThroughput: throttle.upload,
        });
        await cdp.send("Emulation.setCPUThrottlingRate", { rate: throttle.cpu });
    }
    await page.goto(host.address, { waitUntil: "commit" });
    await page.waitForFunction(() => window.benchOk !== undefined, null, { timeout: 120000, polling: 100 });
    const result = { ok: await page.evaluate(() => window.benchOk) };
    if (order) {
        await page.evaluate(() => window.benchWatchOrder());
        await page.click("#frmAbout [data-name=cmdRun]");
        await page.click("#frmPizza [data-name=cmdNew]");
        await page.waitForFunction(() => window.benchOrder !== undefined, null, { timeout: 120000, polling: 100 });
        result.order = await page.evaluate(() => window.benchOrder);
    }
    await context.close();
    return result;
}

if (wanted("about")) {
    for (const [label, throttle] of [["unthrottled", null], ["Slow 4G + CPU x 4", slowPhone]]) {
        const ok = [], order = [], bareOk = [];
        for (let i = 0; i < rounds; ++i) {
            bareOk.push((await firstWindow(bare, throttle, false)).ok);
            const r = await firstWindow(game, throttle, true);
            ok.push(r.ok);
            order.push(r.order);
        }
        console.log(`About's OK visible, ${label}: game ${ms(ok)}; bare page ${ms(bareOk)}  (${rounds} rounds, medians, min–max)`);
        console.log(`first order on the board, ${label}: game ${ms(order)}`);
    }
}

// A first visit: everything the server sends until the service worker has kept the whole site
// and the network is quiet, against the same visit with no service worker.
async function firstVisit(host, serviceWorkers) {
    const context = await browser.newContext({ serviceWorkers });
    const page = await context.newPage();
    host.reset();
    await page.goto(host.address);
    await page.waitForFunction(() => document.documentElement.dataset.ready === "true", null, { timeout: 60000 });
    if (serviceWorkers === "allow") {
        const files = JSON.parse(/const files = (\[.*?\]);/s.exec(readFileSync(join(site, "sw.js"), "utf8"))[1]);
        await page.waitForFunction(async count => {
            const names = (await caches.keys()).filter(n => n.startsWith("crustopolis-"));
            return names.length === 1 && (await (await caches.open(names[0])).keys()).length >= count;
        }, files.length, { timeout: 60000, polling: 200 });
    }
    let before = -1;
    while (before !== host.sent.bytes) {  // quiet for a second
        before = host.sent.bytes;
        await page.waitForTimeout(1000);
    }
    const sent = { requests: host.sent.requests, bytes: host.sent.bytes };
    await context.close();
    return sent;
}

if (wanted("bytes")) {
    const own = await firstVisit(game, "block");
    const withWorker = await firstVisit(game, "allow");
    const bareOwn = await firstVisit(bare, "block").catch(() => null);
    console.log(`first visit on the wire (compressed as served): with the service worker ${withWorker.requests} requests, ` +
                `${kib(withWorker.bytes)}; the page's own ${own.requests} requests, ${kib(own.bytes)}: ` +
                `${(withWorker.bytes / own.bytes).toFixed(2)} x` + (bareOwn ? `; bare page ${bareOwn.bytes} B` : ""));
}

// A minute of play on the slow CPU: the script time of every timer callback (the page's ticks),
// while the player bakes, loads and drives to orders as a child would, a press every few seconds.
async function minuteOfPlay() {
    const context = await browser.newContext({ viewport: { width: 760, height: 520 } });
    await context.addInitScript(() => {
        const ticks = window.benchTicks = [];
        const setTimeoutOfPage = window.setTimeout;
        window.setTimeout = function (callback, wait, ...rest) {
            if (typeof callback !== "function") return setTimeoutOfPage.call(this, callback, wait, ...rest);
            return setTimeoutOfPage.call(this, (...a) => {
                const start = performance.now();
                try { callback(...a); } finally { ticks.push(performance.now() - start); }
            }, wait, ...rest);
        };
    });
    const page = await context.newPage();
    await page.goto(game.address);
    await page.waitForFunction(() => document.documentElement.dataset.ready === "true");
    await page.click("#frmAbout [data-name=cmdRun]");
    await page.click("#frmPizza [data-name=cmdNew]");
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: slowPhone.cpu });
    await page.evaluate(() => { window.benchTicks.length = 0; });
    const start = Date.now();
    const blockPoint = ([bx, by]) => page.evaluate(([x, y]) => {
        const map = document.querySelector("#frmPizza [data-name=picPizza]").getBoundingClientRect();
        const k = map.width / 361;
        return { x: map.left + (24 + 16 * (x - 1) + 8) * k, y: map.top + (336 - 16 * y + 8) * k };
    }, [bx, by]);
    while (Date.now() - start < 60000) {
        const s = await page.evaluate(() => window.crustopolis.snapshot());
        const order = s.Orders.find(o => o[2] > 0);
        await page.click("#frmPizza [data-name=spnBake] .up");
        await page.click("#frmPizza [data-name=cmdBake]", { force: true }).catch(() => {});
        await page.click("#frmPizza [data-name=cmdLoad]", { force: true }).catch(() => {});
        if (order) {
            const p = await blockPoint(order);
            await page.mouse.click(p.x, p.y);
        }
        await page.waitForTimeout(4000);
    }
    const minutes = (Date.now() - start) / 60000;
    const ticks = await page.evaluate(() => window.benchTicks);
    await context.close();
    return { ticks, minutes };
}

// The share of the cores' time the machine's host took for itself (steal, in /proc/stat) since
// `before`: on a shared virtual machine that time lands inside the page's ticks too. Over the
// BENCH_CORES when given, else all; null where there is no /proc/stat.
const benchCores = (process.env.BENCH_CORES ?? "").split(",").filter(Boolean).flatMap(part => {
    const [from, to = from] = part.split("-").map(Number);
    return Array.from({ length: to - from + 1 }, (_, i) => `cpu${from + i}`);
});
function cpuTimes() {
    if (!existsSync("/proc/stat")) return null;
    const lines = readFileSync("/proc/stat", "utf8").split("\n").map(l => l.trim().split(/\s+/));
    const chosen = lines.filter(([name]) => (benchCores.length ? benchCores.includes(name) : name === "cpu"));
    const sum = (i0, i1) => chosen.reduce((n, l) => n + l.slice(i0, i1).reduce((a, v) => a + Number(v), 0), 0);
    return { total: sum(1, 9), steal: sum(8, 9) };
}
const stealSince = before => {
    const now = cpuTimes();
    return before && now && now.total > before.total ? (now.steal - before.steal) / (now.total - before.total) : null;
};

// A minute a round (at most 3), each in a new context: a round's p95 is its few slowest ticks,
// so it moves with the machine's load; the rounds' median and min-max say how far.
if (wanted("ticks")) {
    const tickRounds = Math.min(rounds, 3);
    const medians = [], p95s = [], maxima = [], over = [];
    for (let i = 0; i < tickRounds; ++i) {
        const times = cpuTimes();
        const { ticks, minutes } = await minuteOfPlay();
        const steal = stealSince(times);
        const overAMinute = ticks.filter(t => t > 20).length / minutes;
        medians.push(median(ticks));
        p95s.push(quantile(ticks, 0.95));
        maxima.push(Math.max(...ticks));
        over.push(overAMinute);
        console.log(`  round ${i + 1}: ${ticks.length} ticks in ${minutes.toFixed(1)} min: median ${median(ticks).toFixed(2)} ms, ` +
                    `p95 ${quantile(ticks, 0.95).toFixed(2)} ms, max ${Math.max(...ticks).toFixed(2)} ms; ${overAMinute.toFixed(0)} over 20 ms a minute` +
                    (steal === null ? "" : `; the host took ${(100 * steal).toFixed(0)} % of the cores' time`));
    }
    const spread = xs => `${median(xs).toFixed(1)} (${Math.min(...xs).toFixed(1)}–${Math.max(...xs).toFixed(1)})`;
    console.log(`script per timer tick at CPU x ${slowPhone.cpu}, ${tickRounds} rounds of a minute, medians (min–max): ` +
                `median ${spread(medians)} ms, p95 ${spread(p95s)} ms, max ${spread(maxima)} ms; ` +
                `over 20 ms a minute ${spread(over)}`);
}
await browser.close();

// Lighthouse 12 (mobile, its own simulated slow phone) on Debian's Chromium: the four scores.
if (wanted("lighthouse")) {
    const { default: lighthouse } = await import("../../web/node_modules/lighthouse/core/index.js");
    const launcher = await import("../../web/node_modules/chrome-launcher/dist/index.js");
    const scores = { game: [], bare: [] };
    const lighthouseRounds = Math.min(rounds, 3);
    for (let i = 0; i < lighthouseRounds; ++i) {
        for (const [name, host] of [["bare", bare], ["game", game]]) {
            const chrome = await launcher.launch({ chromePath: "/usr/bin/chromium", chromeFlags: ["--headless=new", ...chromiumArgs] });
            try {
                const { lhr } = await lighthouse(host.address, { port: chrome.port, output: "json", logLevel: "error" });
                const c = lhr.categories;
                scores[name].push({
                    performance: c.performance.score * 100, accessibility: c.accessibility.score * 100,
                    "best practices": c["best-practices"].score * 100, seo: c.seo.score * 100,
                    lcp: lhr.audits["largest-contentful-paint"].numericValue,
                    failed: Object.values(lhr.audits).filter(a => a.score !== null && a.score < 1 && a.scoreDisplayMode !== "informative"
                        && a.scoreDisplayMode !== "manual" && a.scoreDisplayMode !== "notApplicable").map(a => a.id),
                });
            } finally {
                await chrome.kill();
            }
        }
    }
    for (const [name, runs] of Object.entries(scores)) {
        const of = key => median(runs.map(r => r[key]));
        console.log(`Lighthouse mobile, ${name} (${runs.length} runs, medians): performance ${of("performance")}, ` +
                    `accessibility ${of("accessibility")}, best practices ${of("best practices")}, SEO ${of("seo")}; ` +
                    `LCP ${(of("lcp") / 1000).toFixed(1)} s`);
        const failed = [...new Set(runs.flatMap(r => r.failed))];
        if (failed.length) console.log(`  audits below full marks: ${failed.join(", ")}`);
    }
}
await game.close();
await bare.close();
rmSync(bareFolder, { recursive: true, force: true });

// Days of random play per second, the same bench natively and in WebAssembly under Node.
if (wanted("days")) {
    const rate = out => Number(/median: (\d+) days\/s/.exec(out)[1]);
    const days = "5000";
    const native = [], wasm = [];
    for (let i = 0; i < 3; ++i) {
        native.push(rate(execFileSync(join(nativeBuild, "bin", "day_bench"), [days, "3"], { encoding: "utf8" })));
        wasm.push(rate(execFileSync(process.execPath, [join(webBuild, "bin", "day_bench.js"), days, "3"], { encoding: "utf8" })));
    }
    console.log(`days/s: native ${median(native)}, WebAssembly ${median(wasm)}: ${(median(wasm) / median(native)).toFixed(2)} x`);
}
