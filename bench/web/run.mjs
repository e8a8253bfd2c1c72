// The browser edition's benchmarks (see README.md): the site's transfer size with gzip, the time
// to the first window's paint in Chromium against a bare page in the same run, and the
// WebAssembly runner's days per second against the native one. Run after scripts/build-web.sh
// --tests and a native build: node bench/web/run.mjs [ROUNDS]
import { execFileSync } from "node:child_process";
import { readdirSync, readFileSync, statSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { join, relative } from "node:path";
import { chromium } from "../../web/node_modules/playwright-core/index.mjs";
import { serve } from "../../web/tests/lib/server.mjs";
import { site, webBuild, nativeBuild } from "../../web/tests/lib/paths.mjs";

const rounds = Number(process.argv[2] ?? 7);
const median = xs => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

function files(dir) {
    return readdirSync(dir).flatMap(name => {
        const path = join(dir, name);
        return statSync(path).isDirectory() ? files(path) : [path];
    });
}

// 1. What a browser fetches, each file gzipped as a web host would send it.
let raw = 0, gzipped = 0;
for (const file of files(site)) {
    const bytes = readFileSync(file);
    raw += bytes.length;
    gzipped += gzipSync(bytes, { level: 9 }).length;
}
console.log(`site: ${files(site).length} files, ${(raw / 1024).toFixed(0)} KiB, gzip ${(gzipped / 1024).toFixed(0)} KiB`);
for (const file of files(site).filter(f => statSync(f).size > 20000))
    console.log(`  ${relative(site, file)}: gzip ${(gzipSync(readFileSync(file), { level: 9 }).length / 1024).toFixed(0)} KiB`);

// 2. From navigation to the About window on the screen, and to a bare page's first paint.
const host = await serve(site, path => path === "/bare.html"
    ? { status: 200, type: "text/html", body: "<!DOCTYPE html><title>bare</title><p>Crustopolis</p>" } : null);
const browser = await chromium.launch({
    executablePath: "/usr/bin/chromium", headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"],
});
const game = [], bare = [];
for (let i = 0; i < rounds; ++i) {
    for (const [path, into] of [["bare.html", bare], ["", game]]) {
        const context = await browser.newContext();  // a cold cache every time
        const page = await context.newPage();
        await page.goto(host.address + path);
        // The game: the frame that shows the About window, as the page marks it. The bare page:
        // its first contentful paint. Both from the start of the navigation.
        const mark = path === "" ? "crustopolis: first window drawn" : "first-contentful-paint";
        await page.waitForFunction(name => performance.getEntriesByName(name).length > 0, mark);
        into.push(await page.evaluate(name => performance.getEntriesByName(name)[0].startTime, mark));
        await context.close();
    }
}
await browser.close();
await host.close();
console.log(`first window painted: ${median(game).toFixed(0)} ms (median of ${rounds}); bare page ${median(bare).toFixed(0)} ms; ` +
            `the game takes ${((median(game) - median(bare)) / 1000).toFixed(2)} s more`);

// 3. Days of random play per second, the same bench natively and in WebAssembly under Node.
const rate = out => Number(/median: (\d+) days\/s/.exec(out)[1]);
const days = "5000";
const native = [], wasm = [];
for (let i = 0; i < 3; ++i) {
    native.push(rate(execFileSync(join(nativeBuild, "bin", "day_bench"), [days, "3"], { encoding: "utf8" })));
    wasm.push(rate(execFileSync(process.execPath, [join(webBuild, "bin", "day_bench.js"), days, "3"], { encoding: "utf8" })));
}
console.log(`days/s: native ${median(native)}, WebAssembly ${median(wasm)}: ${(median(wasm) / median(native)).toFixed(2)} x`);
