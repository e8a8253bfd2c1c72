// The page's first window waits for every module game.js imports: each must be named in
// index.html's preloads, or the browser finds it only once the module importing it has come,
// a round trip more on a slow phone's network for each step.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { site } from "./lib/paths.mjs";

const staticImports = text => [...text.matchAll(/^\s*import\s+(?:[^"';]*?\s+from\s+)?["']\.\/([^"']+)["']/gm)].map(m => m[1]);

test("index.html preloads every module the page imports before it starts", () => {
    const html = readFileSync(join(site, "index.html"), "utf8");
    const preloaded = new Set([...html.matchAll(/<link rel="modulepreload" href="([^"]+)">/g)].map(m => m[1]));
    const reached = new Set(), waiting = ["game.js"];
    while (waiting.length) {
        const file = waiting.pop();
        if (reached.has(file)) continue;
        reached.add(file);
        waiting.push(...staticImports(readFileSync(join(site, file), "utf8")));
    }
    reached.delete("game.js");  // the page's own script tag names it
    assert.ok(reached.has("page.js") && reached.has("crustopolis.js"), [...reached].join(", "));
    assert.deepEqual([...reached].filter(file => !preloaded.has(file)).sort(), []);
});
