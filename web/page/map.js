// The city map: a canvas replaying the module's draw list of the day's map (back to front, the
// focus's outline last), with every edge on a device pixel; over it, for screen readers and the
// keyboard, a grid of the 400 blocks with one focusable block, the module's cursor's (a roving
// focus).
import { cssFont } from "./fonts.js";

const carColours = { W: "#ffffff", K: "#000000", Y: "#ffff00" };
const size = 361;

export class CityMap {
    // label: the map's name; press(px, py): a press at a map pixel; keys: the cursor's moves.
    constructor(module, { label, press, key }) {
        this.module = module;
        this.cars = JSON.parse(module.carPixels());
        this.picture = [];
        this.scale = 1;
        this.node = document.createElement("div");
        this.node.className = "map";
        this.canvas = document.createElement("canvas");
        this.canvas.setAttribute("aria-hidden", "true");
        this.grid = document.createElement("div");
        this.grid.className = "map-grid";
        this.grid.setAttribute("role", "grid");
        this.grid.setAttribute("aria-label", label);
        this.cells = new Map();  // "x,y" -> cell
        for (let y = 20; y >= 1; --y) {
            const row = document.createElement("div");
            row.setAttribute("role", "row");
            for (let x = 1; x <= 20; ++x) {
                const cell = document.createElement("div");
                cell.setAttribute("role", "gridcell");
                cell.tabIndex = -1;
                cell.dataset.block = `${x},${y}`;
                const [l, t, w, h] = JSON.parse(module.blockRect(x, y));
                Object.assign(cell.style, { left: `${l}px`, top: `${t}px`, width: `${w}px`, height: `${h}px` });
                this.cells.set(`${x},${y}`, cell);
                row.append(cell);
            }
            this.grid.append(row);
        }
        this.node.append(this.canvas, this.grid);
        this.node.addEventListener("pointerdown", ev => {
            // The press goes to the rules; the keyboard's focus stays on the cursor's block.
            ev.preventDefault();
            const r = this.node.getBoundingClientRect();
            press(Math.floor((ev.clientX - r.left) * size / r.width), Math.floor((ev.clientY - r.top) * size / r.height));
            this.focus();
        });
        this.node.addEventListener("keydown", ev => { if (key(ev)) ev.preventDefault(); });
        this.cursorCell = this.cells.get("1,1");
    }

    get focused() { return this.node.contains(document.activeElement); }

    // The cursor's block, as the module has it, takes the focus while the map has it.
    moveCursor([x, y]) {
        const had = this.focused;
        this.cursorCell = this.cells.get(`${x},${y}`);
        if (had) this.focus();
    }

    focus() { this.cursorCell.focus({ preventScroll: true }); }

    // The blocks' spoken descriptions, row 20 first.
    describe(blocks) {
        let i = 0;
        for (let y = 20; y >= 1; --y)
            for (let x = 1; x <= 20; ++x) {
                const cell = this.cells.get(`${x},${y}`), text = blocks[i++];
                if (cell.getAttribute("aria-label") !== text) cell.setAttribute("aria-label", text);
            }
    }

    // Sizes the canvas's pixels to the screen's: crisp at any zoom and device-pixel ratio.
    setScale(cssScale) {
        this.scale = cssScale * (window.devicePixelRatio || 1);
        const pixels = Math.round(size * this.scale);
        if (this.canvas.width !== pixels) this.canvas.width = this.canvas.height = pixels;
        this.paint();
    }

    show(picture) {
        this.picture = picture;
        this.paint();
    }

    paint() {
        const ctx = this.canvas.getContext("2d");
        const k = this.scale;
        const px = v => Math.round(v * k);
        // Whole device pixels, each rectangle as wide as its own size makes it: every line of
        // the grid has the same width at any scale.
        const fill = ([l, t, w, h], colour) => {
            ctx.fillStyle = colour;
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
    }

    text(ctx, item, k) {
        const [l, t, w, h] = item.rect;
        ctx.font = cssFont({ ...item.font, points: item.font.points * k });
        ctx.fillStyle = item.colour;
        ctx.textBaseline = "middle";
        ctx.textAlign = item.align === "right" ? "right" : "center";
        const x = item.align === "right" ? (l + w) * k : (l + w / 2) * k;
        ctx.fillText(item.text, Math.round(x), Math.round((t + h / 2) * k));
    }
}
