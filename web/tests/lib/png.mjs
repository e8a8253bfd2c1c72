// Reads the pixels of a browser's screenshot: 8-bit RGB or RGBA PNG, not interlaced.
import { inflateSync } from "node:zlib";

export function decodePng(buffer) {
    let at = 8, width = 0, height = 0, channels = 0;
    const data = [];
    while (at < buffer.length) {
        const length = buffer.readUInt32BE(at);
        const type = buffer.toString("latin1", at + 4, at + 8);
        const body = buffer.subarray(at + 8, at + 8 + length);
        if (type === "IHDR") {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            if (body[8] !== 8 || body[12] !== 0 || ![2, 6].includes(body[9])) throw new Error("unexpected PNG layout");
            channels = body[9] === 6 ? 4 : 3;
        } else if (type === "IDAT") data.push(body);
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const pixels = Buffer.alloc(height * stride);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let x = 0; x < stride; ++x) {
            const a = x >= channels ? pixels[y * stride + x - channels] : 0;
            const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
            const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
            const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
            const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
            pixels[y * stride + x] = (line[x] + predictor) & 0xff;
        }
    }
    // The colour at a pixel as "#rrggbb".
    const colour = (x, y) => {
        const i = y * stride + x * channels;
        return `#${[0, 1, 2].map(k => pixels[i + k].toString(16).padStart(2, "0")).join("")}`;
    };
    return { width, height, colour };
}
