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

    draw(entries, spoken) {
        const at = this.selected();
        this.node.replaceChildren(...entries.map((text, i) => {
            const row = document.createElement("div");
            row.className = "row";
            row.setAttribute("role", "listitem");
            row.setAttribute("aria-label", spoken[i] ?? text);
            row.textContent = text;
            if (i === Math.min(at, entries.length - 1)) row.classList.add("selected");
            row.addEventListener("pointerdown", () => this.select(i));
            return row;
        }));
    }

    select(i) {
        const rows = [...this.node.children];
        if (!rows.length) return;
        const at = Math.max(0, Math.min(i, rows.length - 1));
        rows.forEach((r, j) => r.classList.toggle("selected", j === at));
        rows[at].scrollIntoView({ block: "nearest" });
    }
}
