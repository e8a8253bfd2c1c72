// The results window's words, and the results as a screen reader reads them: a table of each
// label with its amount, row by row, in the rows the module names. The window's own labels stay
// for the eye.
export class ResultsTable {
    constructor(w, title) {
        this.window = w;
        this.table = document.createElement("table");
        // Unseen in a box of its own: a table's caption lies outside the table's box, where
        // Firefox would paint it over the window.
        const unseen = document.createElement("div");
        unseen.className = "sr-only";
        unseen.append(this.table);
        this.table.createCaption().textContent = title;
        this.table.createTBody();
        for (const row of w.table.resultRows) for (const name of row) w.node(name).setAttribute("aria-hidden", "true");
        w.client.append(unseen);
    }

    fill({ elements, rows }) {
        const w = this.window;
        for (const [name, el] of Object.entries(elements)) {
            if (el.caption !== null) w.caption(name, el.caption);
            w.state(name, { visible: el.visible, enabled: true });
        }
        const cells = rows.map(row => row.map(name => w.node(name).textContent.trim()));
        const shown = JSON.stringify(cells);
        if (shown === this.shown) return;  // a screen reader reading the table is not cut off
        this.shown = shown;
        this.table.tBodies[0].replaceChildren(...cells.map(([label, amount]) => {
            const row = document.createElement("tr");
            for (const [cell, text] of [["th", label], ["td", amount]]) {
                const c = document.createElement(cell);
                if (cell === "th") c.scope = "row";
                c.textContent = text;
                row.append(c);
            }
            return row;
        }));
    }
}
