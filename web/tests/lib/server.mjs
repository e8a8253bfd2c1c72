// A static web host for the tests: serves a folder on a free loopback port, as any host would.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";

const types = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
    ".svg": "image/svg+xml", ".wav": "audio/wav", ".mp3": "audio/mpeg", ".woff2": "font/woff2", ".json": "application/json",
};

// WebDriver classic, which drives WebKit here, cannot read a page's console: for that browser
// the host's pages record it themselves, first of all their scripts, for the driver to read.
const recorder = "/.console-recorder.js";
const recorderScript = `window.consoleLines = [];
for (const type of ["error", "warn", "info", "log"]) {
    const original = console[type];
    console[type] = (...parts) => { window.consoleLines.push(type + ": " + parts.join(" ")); original.apply(console, parts); };
}
addEventListener("error", e => window.consoleLines.push("pageerror: " + e.message));
addEventListener("unhandledrejection", e => window.consoleLines.push("pageerror: " + (e.reason?.message ?? e.reason)));
`;
const recordsConsole = request => {
    const agent = request.headers["user-agent"] ?? "";
    return /AppleWebKit/.test(agent) && !/Chrome|Firefox/.test(agent);
};

// Serves `folder`; `override(path)` may answer a path itself (a missing or broken file), or
// with a promise of the answer, a file that comes late.
export async function serve(folder, override = () => null) {
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, "http://host").pathname);
        if (path === recorder) return response.writeHead(200, { "content-type": types[".js"] }).end(recorderScript);
        const special = await override(path);
        if (special) {
            response.writeHead(special.status, { "content-type": special.type ?? "application/octet-stream" });
            response.end(special.body ?? "");
            return;
        }
        const file = normalize(join(folder, path.endsWith("/") ? `${path}index.html` : path));
        if (!file.startsWith(folder)) return response.writeHead(403).end();
        try {
            let body = await readFile(file);
            if (extname(file) === ".html" && recordsConsole(request))
                body = body.toString("utf8").replace("<head>", `<head>\n<script src="${recorder}"></script>`);
            response.writeHead(200, { "content-type": types[extname(file)] ?? "application/octet-stream" });
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise(resolve => server.listen(0, "127.0.0.1", resolve));
    // Closing ends the browser's open connections too: after it nothing answers at the address.
    const close = () => new Promise(resolve => {
        server.close(resolve);
        server.closeAllConnections();
    });
    return { address: `http://127.0.0.1:${server.address().port}/`, close };
}
