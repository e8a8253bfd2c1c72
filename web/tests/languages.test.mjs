// The browser edition in every language the desktop speaks, from the same catalogues: chosen by
// ?lang= or the browser's own languages; English exactly the runner's; a catalogue the server
// cannot give leaves the game in English with one line in the console.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { launch, browserNames } from "./lib/browsers.mjs";
import { serve } from "./lib/server.mjs";
import { site, webBuild } from "./lib/paths.mjs";
import { firstOrder, text } from "./lib/day.mjs";
import { Language } from "../page/language.js";

const catalogue = code => JSON.parse(readFileSync(join(site, "lang", `${code}.json`), "utf8")).contexts;
const plain = caption => caption.replace(/&(.)/g, "$1");
const codes = ["de", "de_CH", "fr", "es", "pt_BR", "it", "nl", "pl", "uk"];
// The page's own words in English, as the build wrote them into the page.
const english = JSON.parse(readFileSync(join(webBuild, "web", "page_words.json"), "utf8"));

async function openIn(page, address) {
    await page.open(address);
    return page.evaluate(() => ({
        lang: document.documentElement.lang,
        ok: document.querySelector("#frmAbout [data-name=cmdRun]").textContent,
        title: document.querySelector("#frmAbout .title-bar").textContent,
    }));
}

// The page picks a counted text's form as Qt's rule for the language does (the desktop's forms).
test("a counted text takes the form of its count, as Qt counts in that language", () => {
    const counts = [0, 1, 2, 5, 12, 22];
    const expected = {
        en: ["%1 Pizzas Baked", "%1 Pizzas Baked", "%1 Pizzas Baked", "%1 Pizzas Baked", "%1 Pizzas Baked", "%1 Pizzas Baked"],
        fr: ["%1 pizza cuite", "%1 pizza cuite", "%1 pizzas cuites", "%1 pizzas cuites", "%1 pizzas cuites", "%1 pizzas cuites"],
        nl: ["%1 pizza's gebakken", "%1 pizza gebakken", "%1 pizza's gebakken", "%1 pizza's gebakken", "%1 pizza's gebakken", "%1 pizza's gebakken"],
        pl: ["%1 pizz upieczonych", "%1 pizza upieczona", "%1 pizze upieczone", "%1 pizz upieczonych", "%1 pizz upieczonych", "%1 pizze upieczone"],
    };
    for (const [code, forms] of Object.entries(expected)) {
        const language = code === "en" ? new Language() : new Language(code, catalogue(code));
        assert.deepEqual(counts.map(n => language.phrase("frmSales", "%1 Pizzas Baked", n)), forms, code);
    }
});

for (const name of browserNames) {
    describe(name, { concurrency: false }, () => {
        let browser, host;
        before(async () => { host = await serve(site); browser = await launch(name); });
        after(async () => { await browser?.close(); await host?.close(); });

        test("each language shows its own texts, and its help", async () => {
            for (const code of codes) {
                const words = catalogue(code);
                const page = await browser.newPage();
                const shown = await openIn(page, `${host.address}?lang=${code}`);
                assert.equal(shown.lang, code.replace("_", "-"));
                assert.equal(shown.ok, plain(words.frmAbout["&OK"]), code);
                await page.click("#frmAbout [data-name=cmdRun]");
                assert.equal(await text(page, "#frmPizza [data-name=cmdNew]"), plain(words.frmPizza["&Start"]), code);
                assert.equal(await text(page, "#frmPizza [data-name=Frame2] .frame-caption"), words.frmPizza.Sales, code);
                // Comic Sans MS in the face the catalogue names: Comic Neue, or one with the language's letters.
                const face = await page.evaluate(() => getComputedStyle(document.querySelector("#frmPizza [data-name=cmdNew]")).fontFamily);
                assert.ok(face.startsWith(`"${words.Fonts["Comic Neue"]}"`), `${code}: ${face}`);
                // Its letters are in: the language's own (the fonts come in a Latin and a Cyrillic part).
                assert.ok(await page.evaluate(([f, start]) => document.fonts.check(`16px "${f}"`, start),
                    [words.Fonts["Comic Neue"], plain(words.frmPizza["&Start"])]), code);
                await page.key("F1");
                await page.waitFor(() => !document.getElementById("help").hidden);
                assert.equal(await page.evaluate(() => document.querySelector("#help iframe").getAttribute("src")), `help/pizza_${code}.html`);
                // The page's own words: the manifest a browser installs the game by, and the goodbye.
                const manifest = await page.evaluate(async () => {
                    const link = document.querySelector("link[rel=manifest]");
                    return { href: link.getAttribute("href"), ...(await (await fetch(link.href)).json()) };
                });
                assert.equal(manifest.href, `manifest_${code}.webmanifest`);
                assert.equal(manifest.lang, shown.lang);
                assert.equal(manifest.description, words.WebPage[english.appDescription], code);
                await page.key("Escape");
                await page.waitFor(() => document.getElementById("help").hidden);
                await page.click("#frmPizza [data-name=cmdexit]");
                await page.waitFor(() => !document.getElementById("message").hidden);
                assert.equal(await text(page, "#message"), words.WebPage[english.closed] + words.WebPage[english.playAgain], code);
                assert.deepEqual(page.messages.filter(m => m.includes("Crustopolis:")), []);
            }
        });

        test("before the game runs, and without JavaScript, the page says its words in every language", async () => {
            const tags = ["en", ...codes].map(code => code.replace("_", "-"));
            const said = key => ["en", ...codes].map(code => code === "en" ? english[key] : catalogue(code).WebPage[english[key]]);
            // As it stands in the page: what a browser without JavaScript shows, and the line kept for a
            // game that does not load.
            const page = readFileSync(join(site, "index.html"), "utf8");
            const block = (start, end) => page.slice(page.indexOf(start), page.indexOf(end, page.indexOf(start)));
            for (const [key, where] of [["noScript", block("<noscript>", "</noscript>")], ["notStarted", block('id="not-started"', "</div>")]])
                for (const [i, line] of said(key).entries()) {
                    assert.notEqual(line, undefined, `${tags[i]} has no ${key}`);
                    // A language that says what one before it said shares that one's line.
                    const first = tags[said(key).indexOf(line)];
                    assert.ok(where.includes(`<p lang="${first}">${line}</p>`), `${tags[i]}: ${key} "${line}"`);
                }
            // A program that cannot be had: the line shows, in every language.
            const broken = await serve(site, path => path === "/crustopolis.wasm" ? { status: 404 } : null);
            try {
                const tab = await browser.newPage();
                await tab.goto(`${broken.address}?lang=de`);
                await tab.waitFor(() => !document.getElementById("not-started").hidden);
                const shown = await text(tab, "#not-started");
                for (const line of said("notStarted")) assert.ok(shown.includes(line), line);
            } finally {
                await broken.close();
            }
        });

        test("English is the runner's, byte for byte", async () => {
            const page = await browser.newPage();
            await openIn(page, `${host.address}?lang=en`);
            await page.click("#frmAbout [data-name=cmdRun]");
            await page.click("#frmPizza [data-name=cmdNew]");
            await firstOrder(page);
            const { shown, snapshot } = await page.evaluate(() => {
                const s = window.crustopolis.snapshot();
                const out = {};
                for (const name of Object.keys(s.elements)) {
                    out[name] = document.querySelector(`#frmPizza [data-name="${name}"]`).dataset.caption ?? null;
                }
                out.board = [...document.querySelectorAll("#frmPizza [data-name=lstPizza] .row")].map(r => r.textContent);
                return { shown: out, snapshot: s };
            });
            // The runner writes a line break as a carriage return.
            for (const [el, { caption }] of Object.entries(snapshot.elements))
                if (caption !== null) assert.equal(shown[el], caption.replaceAll("\r", "\n"), el);
            assert.deepEqual(shown.board, snapshot.lstPizza);
        });

        test("a catalogue that cannot be had: English, and one line in the console", async () => {
            const broken = await serve(site, path => path === "/lang/fr.json" ? { status: 200, type: "application/json", body: "{oops" } : null);
            try {
                const page = await browser.newPage();
                const shown = await openIn(page, `${broken.address}?lang=fr`);
                assert.equal(shown.ok, "OK");
                assert.equal(shown.lang, "en");
                const lines = page.messages.filter(m => m.includes("Crustopolis:"));
                assert.equal(lines.length, 1, lines.join("\n"));
                assert.match(lines[0], /lang\/fr\.json/);
            } finally {
                await broken.close();
            }
        });

        test("an unknown ?lang= is said once, and the browser's language is taken", async () => {
            const page = await browser.newPage();
            const shown = await openIn(page, `${host.address}?lang=xx`);
            const lines = page.messages.filter(m => m.includes("Crustopolis:"));
            assert.equal(lines.length, 1, lines.join("\n"));
            assert.equal(shown.lang, "en");  // these headless browsers speak English
        });

        if (name === "chromium") {
            test("the browser's own language list chooses", async () => {
                for (const [locale, code] of [["de-AT", "de"], ["fr-CA", "fr"], ["pt-PT", "pt_BR"], ["ja-JP", "en"]]) {
                    const page = await browser.newPage({ locale });
                    const shown = await openIn(page, host.address);
                    assert.equal(shown.lang, code.replace("_", "-"), locale);
                }
            });
        }
    });
}
