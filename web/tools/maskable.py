#!/usr/bin/env python3
"""Writes the maskable icon: the game's icon on the page's own blue, drawn inside the middle
circle that every launcher's mask leaves (40 % of the width from the middle), with the blue
reaching every edge. The Home Screen icon of an iPad or iPhone is the same picture, whose
corners iOS rounds itself.
Usage: maskable.py ICON.svg OUT.svg"""
import re
import sys

BACKGROUND = "#2b4a6b"


def main(icon_file, out_file):
    with open(icon_file, encoding="utf-8") as f:
        icon = f.read()
    root = re.search(r"<svg\b[^>]*>", icon)
    view_box = re.search(r'viewBox="([^"]+)"', root.group(0))
    if not root or not view_box:
        sys.exit(f"{icon_file}: no <svg viewBox> found")
    x, y, w, h = (float(v) for v in view_box.group(1).split())
    inner = icon[root.end():icon.rindex("</svg>")]
    # The icon's round pizza fills its square: scaled to 80 %, it stays in the safe circle.
    scale = 0.78
    cx, cy = x + w / 2, y + h / 2
    out = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" viewBox="{x:g} {y:g} {w:g} {h:g}">\n'
           f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="{BACKGROUND}"/>\n'
           f'<g transform="translate({cx:g} {cy:g}) scale({scale}) translate({-cx:g} {-cy:g})">{inner}</g>\n</svg>\n')
    with open(out_file, "w", encoding="utf-8") as f:
        f.write(out)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
