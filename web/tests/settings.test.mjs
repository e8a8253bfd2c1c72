// A school's settings in the browser: the link's parameters by the desktop's names, the site's
// settings.json before them (a key it locks stays), and one console line for each bad one.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { launch, browserNames } from "./lib/browsers.mjs";
import { serve } from "./lib/server.mjs";
import { site } from "./lib/paths.mjs";

const shown = page => page.evaluate(() => {
    const visible = selector => { const n = document.querySelector(selector); return !n.hidden && n.getClientRects().length > 0; };
    return {
        lang: document.documentElement.lang,
        pace: window.crustopolis.pace(),
        muted: window.crustopolis.muted(),
        scale: window.crustopolis.scale(),
        okFont: getComputedStyle(document.querySelector("#frmAbout [data-name=cmdRun]")).fontFamily,
        web: visible("#frmAbout [data-name=Command2]"),
    };
});

for (const name of browserNames) {
    describe(name, { concurrency: false }, () => {
        let browser, host;
        before(async () => { host = await serve(site); browser = await launch(name); });
        after(async () => { await browser?.close(); await host?.close(); });

        for (const font of ["reading", "dyslexia"]) test(`the link's settings: French, slow, the ${font} face, no sound`, async () => {
            const page = await browser.newPage();
            await page.open(`${host.address}?lang=fr&pace=slow&font=${font}&sound=off`);
            const s = await shown(page);
            assert.equal(s.lang, "fr");
            assert.equal(s.pace, "slow");
            assert.equal(s.muted, true);
            assert.match(s.okFont, font === "reading" ? /^"?Andika"?/ : /^"?OpenDyslexic"?/);
            assert.equal(s.web, true);
            // Every caption of the main window in the face, none cut off.
            await page.click("#frmAbout [data-name=cmdRun]");
            const cut = await page.evaluate(() => {
                const crosses = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
                const cutOff = n => {
                    const caption = n.classList.contains("frame") ? n.querySelector(":scope > .frame-caption") : null;
                    if (!caption) return n.scrollWidth > n.clientWidth + 1 || n.scrollHeight > n.clientHeight + 1;
                    const box = caption.getBoundingClientRect();
                    return box.right > n.getBoundingClientRect().right || [...n.children].some(c => c !== caption &&
                        !c.classList.contains("frame-box") && !c.hidden && crosses(c.getBoundingClientRect(), box));
                };
                return [...document.querySelectorAll("#frmPizza [data-caption]")]
                    .filter(n => n.getClientRects().length > 0 && cutOff(n)).map(n => n.dataset.name);
            });
            assert.deepEqual(cut, []);
            assert.deepEqual(page.messages.filter(m => /error|warn/i.test(m)), []);
        });

        test("a site's settings.json comes first, and its locked keys stay; a bad value is one line", async () => {
            const school = await serve(site, path => path === "/settings.json"
                ? { status: 200, type: "application/json", body: '{\n  "kiosk": true,\n  "locked": "kiosk",\n  "font": "dyslexia",\n  "scale": 1\n}\n' }
                : null);
            try {
                const page = await browser.newPage();
                await page.open(`${school.address}?kiosk=false&pace=fast`);
                const s = await shown(page);
                assert.equal(s.web, false, "no web button under the classroom lock");
                assert.match(s.okFont, /^"?OpenDyslexic"?/);
                assert.equal(s.scale, 1);
                const lines = page.messages.filter(m => m.includes("Crustopolis:"));
                assert.equal(lines.length, 2, lines.join("\n"));
                assert.match(lines[0], /kiosk is locked by settings\.json:3; keeping true/);
                assert.match(lines[1], /pace=fast: expected normal, slow or slower; using the default, normal/);
                // No Exit between days: the main window's Exit is hidden, and the rules refuse it.
                await page.click("#frmAbout [data-name=cmdRun]");
                assert.equal(await page.evaluate(() => document.querySelector("#frmPizza [data-name=cmdexit]").hidden), true);
                assert.equal(await page.evaluate(() => window.crustopolis.snapshot() !== null), true);
            } finally {
                await school.close();
            }
        });
    });
}
