// A static web host for the site, as a school's server would be: each file with its type, text
// and the module compressed (brotli or gzip, whichever the browser takes), an entity tag that
// lets a browser ask whether its copy is still good, and a count of what it sent, for the
// benchmark.
// Usage: node web/tools/serve.mjs FOLDER PORT   (prints the address, serves until stopped)
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { brotliCompressSync, gzipSync, constants } from "node:zlib";
import { fileURLToPath } from "node:url";

const types = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript", ".css": "text/css",
    ".wasm": "application/wasm", ".svg": "image/svg+xml", ".wav": "audio/wav", ".mp3": "audio/mpeg",
    ".woff2": "font/woff2", ".json": "application/json", ".webmanifest": "application/manifest+json",
    ".png": "image/png",
};
// What hosts are set to compress: text, pictures drawn as text, the module. Sounds, fonts and
// bitmaps go as they are.
const compressible = new Set([".html", ".js", ".mjs", ".css", ".wasm", ".svg", ".json", ".webmanifest"]);

// Serves `folder` on `port` (0: a free one); override(path) may answer a path itself.
// sent: {requests, bytes} on the wire (bodies and headers) since the start or the last reset().
export async function serve(folder, { port = 0, override = () => null } = {}) {
    folder = resolve(folder);
    const compressed = new Map();  // "encoding path mtime" -> bytes
    const sent = { requests: 0, bytes: 0, paths: [] };
    const server = createServer(async (request, response) => {
        const reply = (status, headers, body) => {
            sent.requests += 1;
            sent.bytes += (body?.length ?? 0) + 17 + Object.entries(headers).reduce((n, [k, v]) => n + k.length + String(v).length + 4, 0);
            sent.paths.push(request.url);
            response.writeHead(status, headers);
            response.end(body);
        };
        const path = decodeURIComponent(new URL(request.url, "http://host").pathname);
        const special = override(path);
        if (special) return reply(special.status, { "content-type": special.type ?? "application/octet-stream" }, special.body ?? "");
        const file = normalize(join(folder, path.endsWith("/") ? `${path}index.html` : path));
        if (!file.startsWith(folder + sep)) return reply(403, {}, "");  // nothing beside the folder
        let body, info;
        try {
            info = await stat(file);
            body = await readFile(file);
        } catch {
            return reply(404, {}, "");
        }
        const ext = extname(file);
        // Asked again, a file not changed since costs a line: the browser keeps what it has.
        const etag = `"${info.size.toString(36)}-${Math.floor(info.mtimeMs).toString(36)}"`;
        if (request.headers["if-none-match"] === etag) return reply(304, { etag, "cache-control": "no-cache" }, "");
        const headers = { "content-type": types[ext] ?? "application/octet-stream", "cache-control": "no-cache", etag };
        const accepted = request.headers["accept-encoding"] ?? "";
        const encoding = !compressible.has(ext) || body.length < 512 ? null : /\bbr\b/.test(accepted) ? "br" : /\bgzip\b/.test(accepted) ? "gzip" : null;
        if (encoding) {
            const key = `${encoding} ${file} ${info.mtimeMs}`;
            if (!compressed.has(key))
                compressed.set(key, encoding === "br"
                    ? brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } })
                    : gzipSync(body, { level: 9 }));
            body = compressed.get(key);
            headers["content-encoding"] = encoding;
            headers.vary = "accept-encoding";
        }
        reply(200, headers, request.method === "HEAD" ? "" : body);
    });
    await new Promise(done => server.listen(port, "127.0.0.1", done));
    const close = () => new Promise(done => {
        server.close(done);
        server.closeAllConnections();
    });
    const reset = () => Object.assign(sent, { requests: 0, bytes: 0, paths: [] });
    return { address: `http://127.0.0.1:${server.address().port}/`, close, sent, reset };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    const [folder, port] = process.argv.slice(2);
    if (!folder) {
        console.error("usage: node serve.mjs FOLDER [PORT]");
        process.exit(2);
    }
    const host = await serve(folder, { port: Number(port ?? 8080) });
    console.log(`Crustopolis is at ${host.address} (Ctrl+C stops it)`);
}
