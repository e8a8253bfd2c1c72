// What keeps a child's day in the browser: a warning before the page is left only while a day
// runs; the help's keys while its text has the focus, and its words for the browser; a press
// made while a sound holds the day looks pressed until it lands; Option's letters as Safari
// sends them; and ?pace= slows the day.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { launch, browserNames } from "./lib/browsers.mjs";
import { serve } from "./lib/server.mjs";
import { site } from "./lib/paths.mjs";
import { firstOrder, resultsShown } from "./lib/day.mjs";

// Whether the page would ask before it is left now.
const asksBeforeLeaving = page => page.evaluate(() => {
    const ev = new Event("beforeunload", { cancelable: true });
    window.dispatchEvent(ev);
    return ev.defaultPrevented;
});

const helpText = page => page.evaluate(() => document.querySelector("#help iframe").contentDocument.body.textContent);

for (const name of browserNames) {
    describe(name, { concurrency: false }, () => {
        let browser, host;
        before(async () => { host = await serve(site); browser = await launch(name); });
        after(async () => { await browser?.close(); await host?.close(); });

        test("leaving the page asks first only while a day runs", async () => {
            const page = await browser.newPage();
            await page.open(host.address);
            assert.equal(await asksBeforeLeaving(page), false, "About");
            await page.click("#frmAbout [data-name=cmdRun]");
            assert.equal(await asksBeforeLeaving(page), false, "before Start");
            await page.click("#frmPizza [data-name=cmdNew]");
            await firstOrder(page);
            assert.equal(await asksBeforeLeaving(page), true, "during the day");
            await page.click("#frmPizza [data-name=cmdNew]");  // Pause
            await page.waitFor(() => window.crustopolis.snapshot().RunState === 2);
            assert.equal(await asksBeforeLeaving(page), true, "paused");
            await page.click("#frmPizza [data-name=cmdexit]");  // Stop
            await resultsShown(page);
            assert.equal(await asksBeforeLeaving(page), false, "the day's results");
            await page.click("#frmSales [data-name=cmdReturn]");
            await page.waitFor(() => document.getElementById("frmSales").hidden);
            assert.equal(await asksBeforeLeaving(page), false, "after the day");
        });

        test("the help, its text in focus: worded for the browser, and the game's keys still work", async () => {
            const page = await browser.newPage();
            await page.open(`${host.address}?lang=en`);
            await page.click("#frmAbout [data-name=cmdRun]");
            await page.click("#frmPizza [data-name=cmdNew]");
            await firstOrder(page);
            await page.key("F1");
            await page.waitFor(() => /Close this help/.test(document.querySelector("#help iframe").contentDocument?.body?.textContent ?? ""));
            const text = await helpText(page);
            assert.doesNotMatch(text, /Ctrl\+W|crustopolis --pace/);
            assert.match(text, /\?pace=slow\b/);
            const links = await page.evaluate(() => [...document.querySelector("#help iframe").contentDocument.querySelectorAll("a")]
                .map(a => a.href));
            assert.ok(links.some(a => new URL(a).searchParams.get("pace") === "slow"), `a link to the slow day: ${links}`);
            await page.click("#help iframe");  // into the help's text
            assert.equal(await page.evaluate(() => document.activeElement === document.querySelector("#help iframe")), true);
            await page.key("F2");
            await page.waitFor(() => /\d+:\d\d/.test(document.getElementById("said").lastElementChild?.textContent ?? ""), undefined, 5000);
            await page.key("Control+m");
            assert.equal(await page.evaluate(() => window.crustopolis.muted()), true, "Ctrl+M");
            await page.key("Escape");
            await page.waitFor(() => document.getElementById("help").hidden, undefined, 5000);
        });

        test("a press while a sound holds the day looks pressed at once, and lands when the sound ends", async () => {
            const page = await browser.newPage();
            await page.open(host.address);
            await page.click("#frmAbout [data-name=cmdRun]");
            await page.click("#frmPizza [data-name=cmdNew]");
            // The press lands in the same task as the look that finds the day held (the telephone
            // ringing), so the hold cannot end between the two.
            const during = await page.evaluate(() => new Promise(resolve => {
                const up = document.querySelector("#frmPizza [data-name=spnBake] .up");
                const look = () => {
                    if (!window.crustopolis.held()) return setTimeout(look, 2);
                    up.click();
                    resolve([window.crustopolis.held(), window.crustopolis.snapshot().OvenCount, up.classList.contains("pressed")]);
                };
                look();
            }));
            assert.deepEqual(during, [true, 0, true], "held: pressed, not yet counted");
            await page.waitFor(() => window.crustopolis.snapshot().OvenCount === 1, undefined, 5000);
            assert.equal(await page.evaluate(() => document.querySelector("#frmPizza [data-name=spnBake] .up").classList.contains("pressed")), false);
        });

        // Headless Firefox has no sound output on these machines: its AudioContext never runs.
        const noSoundOutput = name === "firefox" && "headless Firefox's AudioContext never runs without a sound device";
        test("sound a browser suspended comes back on the next click, and when the page is shown again", { skip: noSoundOutput }, async () => {
            const page = await browser.newPage();
            await page.open(host.address);
            await page.click("#frmAbout [data-name=cmdRun]");  // the first gesture makes the sound's output
            await page.waitFor(() => window.crustopolis.audio()?.state === "running", undefined, 5000);
            const suspend = () => window.crustopolis.audio().suspend();
            await page.evaluate(suspend);
            await page.click("#frmPizza [data-name=cmdNew]");
            await page.waitFor(() => window.crustopolis.audio().state === "running", undefined, 5000);
            // A page that comes back from hidden: the browser says so with visibilitychange.
            await page.evaluate(suspend);
            await page.evaluate(() => document.dispatchEvent(new Event("visibilitychange")));
            await page.waitFor(() => window.crustopolis.audio().state === "running", undefined, 5000);
        });

        test("Option+S as a Mac or an iPad types it (ß, by the key KeyS) presses Start", async () => {
            const page = await browser.newPage();
            await page.open(host.address);
            await page.click("#frmAbout [data-name=cmdRun]");
            await page.waitFor(() => !document.getElementById("frmPizza").inert);
            await page.evaluate(() => window.dispatchEvent(new KeyboardEvent("keydown", { key: "ß", code: "KeyS", altKey: true, bubbles: true, cancelable: true })));
            await page.waitFor(() => window.crustopolis.snapshot().RunState === 1, undefined, 5000);
        });

        test("?pace=slower makes every minute three times as long", async () => {
            const intervals = [];
            for (const address of [host.address, `${host.address}?pace=slower`]) {
                const page = await browser.newPage();
                await page.open(address);
                await page.click("#frmAbout [data-name=cmdRun]");
                intervals.push(await page.evaluate(() => Object.values(window.crustopolis.snapshot().timers).map(t => t.interval)));
            }
            assert.deepEqual(intervals[1], intervals[0].map(ms => ms * 3));
        });
    });
}
