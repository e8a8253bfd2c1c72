// The order board: a row an entry, each with the screen reader's words for it, and a selected
// row that the arrow keys move (the page's own: the rules have no selection).
export class OrderBoard {
    constructor(node) {
        this.node = node;
        node.addEventListener("keydown", ev => {
            if (ev.key !== "ArrowUp" && ev.key !== "ArrowDown") return;
            ev.preventDefault();
            const at = this.selected();
            this.select(at < 0 ? 0 : at + (ev.key === "ArrowUp" ? -1 : 1));
        });
    }

    selected() {
        return [...this.node.children].findIndex(r => r.classList.contains("selected"));
    }

    // The rows brought up to date one by one: a row that has not changed is left as it is.
    draw(entries, spoken) {
        const at = this.selected();
        const rows = this.node.children;
        entries.forEach((text, i) => {
            let row = rows[i];
            if (!row) {
                row = document.createElement("div");
                row.className = "row";
                row.setAttribute("role", "listitem");
                row.addEventListener("pointerdown", () => this.select(i));
                this.node.append(row);
            }
            const label = spoken[i] ?? text;
            if (row.getAttribute("aria-label") !== label) row.setAttribute("aria-label", label);
            if (row.textContent !== text) row.textContent = text;
            const selected = i === Math.min(at, entries.length - 1);
            if (row.classList.contains("selected") !== selected) row.classList.toggle("selected", selected);
        });
        while (rows.length > entries.length) this.node.lastElementChild.remove();
    }

    select(i) {
        const rows = [...this.node.children];
        if (!rows.length) return;
        const at = Math.max(0, Math.min(i, rows.length - 1));
        rows.forEach((r, j) => r.classList.toggle("selected", j === at));
        rows[at].scrollIntoView({ block: "nearest" });
    }
}
