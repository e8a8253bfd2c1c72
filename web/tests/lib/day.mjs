// Steps of a day in the page, shared by the browser tests. The page's test hook
// (window.crustopolis) is read to know where an order is; everything is done by mouse or key.
export const snapshot = page => page.evaluate(() => window.crustopolis.snapshot());

// The first order on the board, once the telephone has rung: [x, y, pizzas].
export async function firstOrder(page) {
    await page.waitFor(() => window.crustopolis.snapshot().Orders.some(o => o[2] > 0));
    return (await snapshot(page)).Orders.find(o => o[2] > 0);
}

// A day started by keyboard alone: OK (the map takes the focus), Start, and the first order in.
export async function startByKeyboard(page) {
    await page.key("Enter");
    await page.waitFor(() => window.crustopolis.focused() === "picPizza");
    await page.key("Alt+s");
    return firstOrder(page);
}

// By mouse: OK, Start, one pizza baked and loaded for the day's first order; that order's block.
export async function loadFirstOrderByMouse(page) {
    await page.click("#frmAbout [data-name=cmdRun]");
    await page.click("#frmPizza [data-name=cmdNew]");
    const order = await firstOrder(page);
    await page.click("#frmPizza [data-name=spnBake] .up");
    await page.click("#frmPizza [data-name=cmdBake]");
    await page.click("#frmPizza [data-name=cmdLoad]");
    return order;
}

// The page point at the middle of a map block.
export function blockPoint(page, [x, y]) {
    return page.evaluate(([bx, by]) => {
        const map = document.querySelector("#frmPizza [data-name=picPizza]").getBoundingClientRect();
        const k = map.width / 361;
        return { x: map.left + (24 + 16 * (bx - 1) + 8) * k, y: map.top + (336 - 16 * by + 8) * k };
    }, [x, y]);
}

export const delivered = page =>
    page.waitFor(() => { const s = window.crustopolis.snapshot(); return s.OnTimePizzas + s.LatePizzas > 0; }, undefined, 90000);

export const resultsShown = page =>
    page.waitFor(() => !document.getElementById("frmSales").hidden && document.getElementById("frmSales").inert === false);

export const text = (page, selector) => page.evaluate(s => document.querySelector(s).textContent, selector);
