// What the page shows against what the module's picture says, read in one go between two ticks:
// each window's visibility against the day's window states, each element of the main window
// against the day's elements (and every frame it lies in), and the map's canvas against the
// module's draw list.
import assert from "node:assert/strict";

// The page as it stands now, with the picture it was drawn from.
const read = () => {
    const snapshot = window.crustopolis.snapshot();
    const windows = {}, elements = {};
    for (const name of Object.keys(snapshot.windows)) windows[name] = document.getElementById(name).checkVisibility();
    // Seen: shown, and inside the window's client area, which cuts off what lies beyond it.
    const client = document.querySelector("#frmPizza .client").getBoundingClientRect();
    for (const name of Object.keys(snapshot.elements)) {
        const node = document.querySelector(`#frmPizza [data-name="${name}"]`), box = node.getBoundingClientRect();
        elements[name] = node.checkVisibility() && box.right > client.left && box.left < client.right &&
            box.bottom > client.top && box.top < client.bottom;
    }
    // The canvas against the draw list: at the middle of every block, and of every filled
    // rectangle big enough to hit at any scale, the colour of the last item drawn there, when
    // that is a fill too (a number or the car: their own pixels).
    const canvas = document.querySelector("#frmPizza [data-name=picPizza] canvas");
    const list = window.crustopolis.mapDrawing();
    const k = canvas.width / 361;
    const pixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const hex = i => `#${[0, 1, 2].map(c => pixels[i + c].toString(16).padStart(2, "0")).join("")}`;
    const covers = (item, x, y) => {
        const [l, t, w, h] = item.rect;
        return x >= l && x < l + w && y >= t && y < t + h;
    };
    const wrong = [];
    let checked = 0;
    if (windows.frmPizza) {
        const places = list.filter(item => item.fill && item.rect[2] >= 4 && item.rect[3] >= 4)
            .map(({ rect: [l, t, w, h] }) => [l + w / 2, t + h / 2]);
        for (let bx = 1; bx <= 20; ++bx) for (let by = 1; by <= 20; ++by) places.push([24 + 16 * (bx - 1) + 8, 336 - 16 * by + 8]);
        for (const [x, y] of places) {
            const top = list.findLast(o => covers(o, x, y));
            if (!top.fill) continue;
            const got = hex((Math.floor(y * k) * canvas.width + Math.floor(x * k)) * 4);
            ++checked;
            if (got !== top.fill.toLowerCase()) wrong.push(`${top.fill} drawn as ${got} at (${x}, ${y})`);
        }
    }
    return { snapshot, windows, elements, map: { checked, wrong } };
};

// table: the main window's layout table. What it puts below the window's visible area is never
// seen, whatever the picture says, and whatever the arrangement of the page.
export async function shownAsThePicture(page, table, moment) {
    const rows = new Map(table.elements.map(e => [e.name, e]));
    const { snapshot, windows, elements, map } = await page.evaluate(read);
    for (const [name, state] of Object.entries(snapshot.windows))
        assert.equal(windows[name], state === "shown" || state === "modal", `${moment}: window ${name} (${state})`);
    const picture = snapshot.elements;
    const shows = name => (picture[name]?.visible ?? rows.get(name).visible) &&
        (rows.get(name).parent ? shows(rows.get(name).parent) : rows.get(name).rect[1] < table.height);
    assert.ok(Object.keys(picture).length > 0);
    for (const name of Object.keys(picture))
        assert.equal(elements[name], windows.frmPizza && shows(name), `${moment}: ${name}`);
    assert.deepEqual(map.wrong, [], `${moment}: the map's canvas`);
    if (windows.frmPizza) assert.ok(map.checked > 300, `${moment}: only ${map.checked} places of the map were compared`);
}
