// The city map: a canvas replaying the module's draw list of the day's map (back to front, the
// focus's outline last), with every edge on a device pixel, painting again only where the list
// changed (the grid's lines there copied from a picture of them, made for each scale); over it,
// for screen readers and the keyboard, a grid of the 400 blocks with one focusable block, the
// module's cursor's (a roving focus).
import { cssFont } from "./fonts.js";

const carColours = { W: [255, 255, 255], K: [0, 0, 0], Y: [255, 255, 0] };
const size = 361;

// A line of the grid: a black fill one map pixel wide or high. Nothing else the map draws is.
const isGridLine = item => item.fill === "#000000" && (item.rect[2] === 1 || item.rect[3] === 1);

export class CityMap {
    // label: the map's name; press(px, py): a press at a map pixel; keys: the cursor's moves.
    constructor(module, { label, press, key }) {
        this.module = module;
        this.cars = JSON.parse(module.carPixels());
        this.picture = [];
        this.visible = false;
        this.painted = false;  // the canvas shows the whole picture
        this.font = null;  // the canvas context's font, as set outside any save
        this.fonts = new Map();  // a text's font -> its CSS at the map's scale
        this.carImages = new Map();  // car -> its picture, at one map pixel a pixel, at any scale
        // The grid's lines alone, on a transparent picture of the canvas's size, once made for the
        // scale (made after a rescale, while the page is idle), and the scale it is made for.
        this.gridLines = null;
        this.gridScale = 0;
        this.scale = 1;
        this.node = document.createElement("div");
        this.node.className = "map";
        this.canvas = document.createElement("canvas");
        this.canvas.setAttribute("aria-hidden", "true");
        this.grid = document.createElement("div");
        this.grid.className = "map-grid";
        this.grid.setAttribute("role", "grid");
        this.grid.setAttribute("aria-label", label);
        this.cells = new Map();  // "x,y" -> cell, once the grid is made (makeGrid)
        this.cellList = [];  // row 20 first, west to east
        this.cursor = [1, 1];
        this.node.append(this.canvas, this.grid);
        this.node.addEventListener("pointerdown", ev => {
            // The press goes to the rules; the keyboard's focus stays on the cursor's block.
            ev.preventDefault();
            const r = this.node.getBoundingClientRect();
            press(Math.floor((ev.clientX - r.left) * size / r.width), Math.floor((ev.clientY - r.top) * size / r.height));
            this.focus();
        });
        this.node.addEventListener("keydown", ev => { if (key(ev)) ev.preventDefault(); });
    }

    // The 400 blocks of the grid: made after the first window is up, or when first wanted.
    makeGrid() {
        if (this.cellList.length) return;
        const rects = JSON.parse(this.module.blockRects());  // row 20 first, as the rows are made
        for (let y = 20; y >= 1; --y) {
            const row = document.createElement("div");
            row.setAttribute("role", "row");
            for (let x = 1; x <= 20; ++x) {
                const cell = document.createElement("div");
                cell.setAttribute("role", "gridcell");
                cell.tabIndex = -1;
                cell.dataset.block = `${x},${y}`;
                const [l, t, w, h] = rects[this.cellList.length];
                Object.assign(cell.style, { left: `${l}px`, top: `${t}px`, width: `${w}px`, height: `${h}px` });
                this.cells.set(`${x},${y}`, cell);
                this.cellList.push(cell);
                row.append(cell);
            }
            this.grid.append(row);
        }
    }

    get focused() { return this.node.contains(document.activeElement); }

    // The cursor's block, as the module has it, takes the focus while the map has it.
    moveCursor([x, y]) {
        if (x === this.cursor[0] && y === this.cursor[1]) return;
        const had = this.focused;
        this.cursor = [x, y];
        if (had) this.focus();
    }

    get cursorCell() { return this.cells.get(`${this.cursor[0]},${this.cursor[1]}`); }

    focus() {
        this.makeGrid();
        this.cursorCell.focus({ preventScroll: true });
    }

    // The blocks' spoken descriptions that changed: [index, text], row 20 first, west to east.
    describe(changes) {
        if (changes.length) this.makeGrid();
        for (const change of changes) this.cellList[change[0]].setAttribute("aria-label", change[1]);
    }

    // Whether the map's window shows: a map that cannot be seen is not painted.
    set shown(shown) {
        const was = this.visible;
        this.visible = shown;
        if (!shown || was) return;
        this.makeGrid();
        this.repaint();  // all of it again
    }

    // Sizes the canvas's pixels to the screen's: crisp at any zoom and device-pixel ratio.
    setScale(cssScale) {
        const scale = cssScale * (window.devicePixelRatio || 1);
        if (scale === this.scale && this.painted) return;
        this.scale = scale;
        const pixels = Math.round(size * this.scale);
        if (this.canvas.width !== pixels) this.canvas.width = this.canvas.height = pixels;  // its state is reset
        this.font = null;
        this.fonts.clear();
        if (this.visible) this.repaint();
        else this.painted = false;  // all of it, once it shows
    }

    // What changed in the module's draw list (its mapChanges: "" for nothing), applied to the
    // picture: only the rectangles of the items that came or went are painted again, with
    // whatever lies under and over them. A map that cannot be seen is painted when it shows.
    show(changes) {
        if (changes === "") return;
        const { from, items } = JSON.parse(changes);
        const last = this.picture;
        const kept = new Uint8Array(last.length);
        const dirty = [];
        let next = 0;
        this.picture = from.map(k => {
            if (k >= 0) {
                kept[k] = 1;
                return last[k];
            }
            const item = items[next++];
            dirty.push(item);
            return item;
        });
        last.forEach((item, k) => { if (!kept[k]) dirty.push(item); });
        if (!this.visible || !this.painted) {
            this.painted = false;  // all of it, once it shows
            if (this.visible) this.repaint();
            return;
        }
        if (dirty.length) this.paint(dirty);
    }

    // The whole map again (a new scale, or the fonts have come: the font is looked up again),
    // every item drawn as the list has it; the grid's picture for the scale is made after.
    repaint() {
        this.font = null;
        this.fonts.clear();
        this.paint(null);
        this.painted = this.picture.length > 0;
        if (this.painted && this.gridScale !== this.scale) this.makeGridLines();
    }

    // The grid's lines of the picture on a transparent bitmap of the canvas's size, each where
    // paint() would fill it: opaque pixels where a line is and none elsewhere, so that copying
    // the bitmap under a clip gives the pixels the lines' own fills would.
    makeGridLines() {
        const scale = this.scale, lines = this.picture.filter(isGridLine);
        this.gridScale = scale;
        this.gridLines = null;
        const layer = document.createElement("canvas");
        layer.width = layer.height = this.canvas.width;
        const ctx = layer.getContext("2d");
        const px = v => Math.round(v * scale);
        ctx.fillStyle = "#000000";
        for (const { rect: r } of lines) ctx.fillRect(px(r[0]), px(r[1]), Math.max(1, px(r[2])), Math.max(1, px(r[3])));
        // The lines are the same items from list to list: the first and the last say where they are.
        const made = picture => {
            if (this.gridScale === scale) this.gridLines = { picture, first: lines[0], last: lines.at(-1), lines: lines.length };
        };
        if (window.createImageBitmap) createImageBitmap(layer).then(made, () => made(layer));
        else made(layer);
    }

    // The device pixels an item may touch, [left, top, right, bottom) (a text's rectangle and
    // a pixel each way, as a text may reach a little beyond it), and with `wide` those and a map
    // pixel each way round any item. A fill is as wide as its own size makes it, so it may
    // reach a device pixel past where its rectangle's edge falls.
    reach(item, k, wide) {
        // An item's own is kept on it for the scale: a repaint asks it of every item of the list.
        if (!wide && item.reachScale === k) return item.reach;
        const px = v => Math.round(v * k);
        const r = item.rect, l = r[0], t = r[1];
        let box;
        if (item.fill) box = [px(l), px(t), px(l) + Math.max(1, px(r[2])), px(t) + Math.max(1, px(r[3]))];
        else if (item.car) {
            const image = this.carImage(item.car);
            box = [px(l), px(t), px(l + image.width), px(t + image.height)];
        } else box = [px(l), px(t), px(l + r[2]), px(t + r[3])];
        if (wide || item.text !== undefined) {
            box = [Math.min(box[0], Math.floor((l - 1) * k)), Math.min(box[1], Math.floor((t - 1) * k)),
                Math.max(box[2], Math.ceil((l + r[2] + 1) * k)), Math.max(box[3], Math.ceil((t + r[3] + 1) * k))];
        }
        if (!wide) {
            item.reach = box;
            item.reachScale = k;
        }
        return box;
    }

    // Replays the draw list, clipped to where the items that came or went (`dirty`, when
    // given) may have touched, a map pixel more each way: there every item that may touch
    // those pixels is drawn again. There the grid's lines are copied from their picture, where
    // the first of them stands in the list, when the picture is made for this scale and the
    // lines are together in the list as when it was made.
    paint(dirty) {
        const ctx = this.context ??= this.canvas.getContext("2d");
        const k = this.scale;
        const px = v => Math.round(v * k);
        let drawn = this.picture;
        let grid = null;
        let clips = null;
        // Indexed, not destructured: a paint runs too seldom for its code to be optimised, and
        // unoptimised destructuring walks each array's iterator.
        if (dirty) {
            const boxes = clips = dirty.map(item => this.reach(item, k, true));
            const layer = this.gridScale === k ? this.gridLines : null;
            const first = layer ? drawn.indexOf(layer.first) : -1, end = first + (layer?.lines ?? 0);
            if (first >= 0 && drawn[end - 1] === layer.last) grid = { item: layer.first, picture: layer.picture };
            drawn = drawn.filter((item, i) => {
                if (grid && i >= first && i < end) return i === first;
                const r = this.reach(item, k, false);
                for (const b of boxes) if (r[0] < b[2] && b[0] < r[2] && r[1] < b[3] && b[1] < r[3]) return true;
                return false;
            });
        }
        // The first text's font is set outside the clip's save and restore, so that the context
        // keeps it for the next paint: setting a font costs more than drawing a digit.
        const first = drawn.find(item => item.text !== undefined);
        if (first && this.cssOf(first) !== this.font) ctx.font = this.font = this.cssOf(first);
        ctx.save();
        if (clips) {
            ctx.beginPath();
            for (const b of clips) ctx.rect(b[0], b[1], b[2] - b[0], b[3] - b[1]);
            ctx.clip();
        }
        ctx.textBaseline = "middle";
        // The context's colour and font are set only when they change: each setting is read anew.
        let colour = null, font = this.font;
        for (const item of drawn) {
            const c = item.fill ?? item.colour;
            if (c !== undefined && c !== colour) ctx.fillStyle = colour = c;
            // Whole device pixels, each rectangle as wide as its own size makes it: every line of
            // the grid has the same width at any scale.
            const r = item.rect;
            if (grid && item === grid.item) {
                ctx.imageSmoothingEnabled = false;
                ctx.drawImage(grid.picture, 0, 0);
            } else if (item.fill) ctx.fillRect(px(r[0]), px(r[1]), Math.max(1, px(r[2])), Math.max(1, px(r[3])));
            else if (item.text !== undefined) font = this.text(ctx, item, k, font);
            else if (item.car) {
                const l = r[0], t = r[1];
                const image = this.carImage(item.car);
                ctx.imageSmoothingEnabled = false;
                ctx.drawImage(image, px(l), px(t), px(l + image.width) - px(l), px(t + image.height) - px(t));
            }
        }
        ctx.restore();
    }

    // The cars' pictures, made before the day needs them: not in the tick the car first shows.
    // Each becomes a bitmap: the first copy of a canvas elsewhere makes a picture of it there
    // and then, which a bitmap already is.
    makeCars() {
        for (const car of Object.keys(this.cars)) {
            const image = this.carImage(car);
            window.createImageBitmap?.(image).then(bitmap => this.carImages.set(car, bitmap), () => {});
        }
    }

    // A car's picture, a canvas pixel a map pixel, made once (in one write of its pixels).
    carImage(car) {
        if (!this.carImages.has(car)) {
            const rows = this.cars[car];
            const image = document.createElement("canvas");
            image.width = rows[0].length;
            image.height = rows.length;
            const pixels = new ImageData(image.width, image.height);
            rows.forEach((row, y) => [...row].forEach((c, x) => {
                pixels.data.set([...carColours[c], 255], (y * image.width + x) * 4);
            }));
            image.getContext("2d").putImageData(pixels, 0, 0);
            this.carImages.set(car, image);
        }
        return this.carImages.get(car);
    }

    // An item's font as the canvas takes it, at the map's scale (kept until the next repaint).
    cssOf(item) {
        const { family, points, bold, italic } = item.font;
        const key = `${family} ${points} ${bold} ${italic}`;
        let css = this.fonts.get(key);
        if (css === undefined) this.fonts.set(key, css = cssFont({ ...item.font, points: points * this.scale }));
        return css;
    }

    // Draws a text item in its colour, already set; the context's font is set only when it
    // changes (font is the last one set).
    text(ctx, item, k, font) {
        const r = item.rect, l = r[0], t = r[1], w = r[2], h = r[3];
        const css = this.cssOf(item);
        if (css !== font) ctx.font = css;
        ctx.textAlign = item.align === "right" ? "right" : "center";
        const x = item.align === "right" ? (l + w) * k : (l + w / 2) * k;
        ctx.fillText(item.text, Math.round(x), Math.round((t + h / 2) * k));
        return css;
    }
}
