// The city map on a canvas: the picture the module makes from the day (back to front), drawn
// with every edge on a device pixel, and the keyboard cursor's or the car target's outline.
import { cssFont } from "./fonts.js";

const carColours = { W: "#ffffff", K: "#000000", Y: "#ffff00" };

export class CityMap {
    constructor(canvas, module) {
        this.canvas = canvas;
        this.module = module;
        this.cars = JSON.parse(module.carPixels());
        this.picture = [];
        this.outline = null;  // [x, y] of the block to outline
        this.scale = 1;
    }

    // Sizes the canvas's pixels to the screen's: crisp at any zoom and device-pixel ratio.
    setScale(cssScale) {
        this.scale = cssScale * (window.devicePixelRatio || 1);
        const size = Math.round(361 * this.scale);
        if (this.canvas.width !== size) this.canvas.width = this.canvas.height = size;
        this.paint();
    }

    show(picture, outline) {
        this.picture = picture;
        this.outline = outline;
        this.paint();
    }

    paint() {
        const ctx = this.canvas.getContext("2d");
        const k = this.scale;
        const px = v => Math.round(v * k);
        const fill = ([l, t, w, h], colour) => {
            ctx.fillStyle = colour;
            // Whole device pixels, each rectangle as wide as its own size makes it: every line
            // of the grid has the same width at any scale.
            ctx.fillRect(px(l), px(t), Math.max(1, px(w)), Math.max(1, px(h)));
        };
        for (const item of this.picture) {
            if (item.fill) fill(item.rect, item.fill);
            else if (item.text !== undefined) this.text(ctx, item, k);
            else if (item.car) {
                const [l, t] = item.rect;
                this.cars[item.car].forEach((row, y) =>
                    [...row].forEach((c, x) => fill([l + x, t + y, 1, 1], carColours[c])));
            }
        }
        if (this.outline) {
            // White just inside the block's edge lines, black over them and a pixel beyond.
            const [l, t, w, h] = JSON.parse(this.module.blockRect(this.outline[0], this.outline[1]));
            const ring = (r, colour) => {
                fill([r[0], r[1], r[2], 2], colour); fill([r[0], r[1] + r[3] - 2, r[2], 2], colour);
                fill([r[0], r[1], 2, r[3]], colour); fill([r[0] + r[2] - 2, r[1], 2, r[3]], colour);
            };
            ring([l - 1, t - 1, w + 2, h + 2], "#000000");
            ring([l + 1, t + 1, w - 2, h - 2], "#ffffff");
        }
    }

    text(ctx, item, k) {
        const [l, t, w, h] = item.rect;
        const font = { ...item.font, points: item.font.points * k };
        ctx.font = cssFont(font);
        ctx.fillStyle = item.colour;
        ctx.textBaseline = "middle";
        ctx.textAlign = item.align === "right" ? "right" : "center";
        const x = item.align === "right" ? (l + w) * k : (l + w / 2) * k;
        ctx.fillText(item.text, Math.round(x), Math.round((t + h / 2) * k));
    }
}
