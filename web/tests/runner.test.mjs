// The WebAssembly runner under Node prints exactly what the native one prints: every scenario,
// 300 random days of the soak's player, and bad scripts (the same one line, the same status).
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { root, webBuild, nativeBuild } from "./lib/paths.mjs";

function both(tool, args) {
    const native = spawnSync(join(nativeBuild, "bin", tool), args, { encoding: "utf8", maxBuffer: 1 << 28 });
    const wasm = spawnSync(process.execPath, [join(webBuild, "bin", `${tool}.js`), ...args], { encoding: "utf8", maxBuffer: 1 << 28 });
    assert.ifError(native.error);
    assert.ifError(wasm.error);
    return { native, wasm };
}

function assertSame({ native, wasm }, what) {
    assert.equal(wasm.status, native.status, `${what}: exit status`);
    assert.equal(wasm.stderr, native.stderr, `${what}: standard error`);
    assert.equal(wasm.stdout, native.stdout, `${what}: standard output`);
}

test("every scenario prints the same lines", () => {
    const folder = join(root, "tests", "scenarios");
    const scenarios = readdirSync(folder).filter(f => f.endsWith(".scn"));
    assert.ok(scenarios.length > 0);
    for (const file of scenarios) {
        // Some scenarios end on an error line on purpose: the same line and status are wanted.
        assertSame(both("crustopolis-sim", [join(folder, file)]), file);
    }
});

test("300 random days play the same", () => {
    for (const seed of [1, 2, 3, 4, 5, 6]) {
        const run = both("crustopolis-random-days", [String(seed), "50"]);
        assert.equal(run.native.status, 0);
        assert.ok(run.native.stdout.split("\n").filter(l => l.includes('"event":"results"')).length >= 50);
        assertSame(run, `seed ${seed}`);
    }
});

test("a bad script gives the same one line and status", () => {
    const dir = mkdtempSync(join(tmpdir(), "crustopolis-web-"));
    const scripts = {
        "unknown command": "dance\n",
        "bad number": "wait soon\n",
        "unknown button": "click cmdNowhere\n",
        "empty random queue": "click cmdRun\nclick cmdNew\nwait 100\n",
        "not text": "\u0000\u00ff\u0001\n",
    };
    for (const [name, text] of Object.entries(scripts)) {
        const file = join(dir, `${name.replaceAll(" ", "-")}.scn`);
        writeFileSync(file, text, "latin1");
        const run = both("crustopolis-sim", [file]);
        assert.equal(run.native.status, 2, name);
        assert.equal(run.native.stderr.trim().split("\n").length, 1, name);
        assertSame(run, name);
    }
    assertSame(both("crustopolis-sim", [join(dir, "missing.scn")]), "missing file");
    assertSame(both("crustopolis-sim", []), "no arguments");
});
