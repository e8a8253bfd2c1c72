// The browser edition offline and installable: after one visit it starts and plays with the
// network off; a new version replaces the old one on the next visit, wholly; Chromium can
// install it; and it asks nothing of any other address.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { launch, browserNames } from "./lib/browsers.mjs";
import { serve } from "./lib/server.mjs";
import { site } from "./lib/paths.mjs";
import { blockPoint, delivered, firstOrder, resultsShown } from "./lib/day.mjs";

// Kept: the worker controls the page and has kept what the page named (its fonts, its
// language's files) beside the rest.
const kept = page => page.waitFor(() => navigator.serviceWorker?.controller !== null &&
    document.documentElement.dataset.kept === "true" && caches.keys().then(k => k.some(n => n.startsWith("crustopolis-"))));

for (const name of browserNames) {
    describe(name, { concurrency: false }, () => {
        let browser;
        before(async () => { browser = await launch(name); });
        after(async () => { await browser?.close(); });

        test("after one visit a day plays with the network off, and nothing goes elsewhere", async () => {
            const host = await serve(site);
            const page = await browser.newPage();
            await page.open(host.address);
            await kept(page);
            if (name === "chromium") {
                const cdp = await page.page.context().newCDPSession(page.page);
                const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
                // The tests' browser profile is a private one, where nothing installs; the site itself
                // must give Chromium no other reason.
                const ids = installabilityErrors.map(e => e.errorId).filter(id => id !== "in-incognito");
                assert.deepEqual(ids, [], "Chromium can install it");
            }
            await host.close();  // the network is off: nothing answers at the address any more
            await page.open(host.address);
            await page.click("#frmAbout [data-name=cmdRun]");
            await page.click("#frmPizza [data-name=cmdNew]");
            const order = await firstOrder(page);
            await page.click("#frmPizza [data-name=cmdLoad]");
            const point = await blockPoint(page, order);
            await page.mouseClick(point.x, point.y);
            await delivered(page);
            await page.click("#frmPizza [data-name=cmdexit]");
            await resultsShown(page);
            const elsewhere = page.requests.filter(url => !url.startsWith(host.address) && !/^(data|blob|about):/.test(url));
            assert.deepEqual(elsewhere, []);
        });

        test("a new version replaces the old one on the next visit, with nothing of the old left", async () => {
            let version = 1;
            const worker = readFileSync(join(site, "sw.js"), "utf8").replace(/const version = "[^"]*"/, 'const version = "next"');
            const index = readFileSync(join(site, "index.html"), "utf8").replace("<head>", '<head>\n<meta name="crustopolis-version" content="next">');
            const host = await serve(site, path => version === 1 ? null
                : path === "/sw.js" ? { status: 200, type: "text/javascript", body: worker }
                : path === "/" || path === "/index.html" ? { status: 200, type: "text/html", body: index } : null);
            try {
                const page = await browser.newPage();
                await page.open(host.address);
                await kept(page);
                version = 2;
                await page.open(host.address);  // the next visit: the new version is found and takes over
                await page.waitFor(() => document.querySelector("meta[name=crustopolis-version]") !== null, undefined, 30000);
                await page.waitFor(() => document.documentElement.dataset.ready === "true");
                assert.deepEqual(await page.evaluate(() => caches.keys()), ["crustopolis-next"]);
            } finally {
                await host.close();
            }
        });
    });
}
