// What the page draws, as JSON made from the midend's tables and pictures, which the desktop
// draws from too: the three windows' layout tables with their Tab chains, the car pictures'
// pixel rows, and the map's draw list.
#pragma once

#include <string>
#include <vector>

#include "midend/map_drawing.h"

namespace web {

// {"frmPizza": {title, width, height, back, font, elements: [...], tabChain: [names],
//  nextOrder: element}, "frmAbout": ..., "frmSales": {..., resultRows: [[label, amount], ...]}}
std::string layoutTablesJson();
// {"context": ..., "title": ...}: the help window's title in English, and its catalogue context.
std::string helpTitleJson();
// {"imgHoriz": [15 rows], "imgVert": [15 rows]}, each row 15 letters: W white, K black, Y yellow.
std::string carPixelsJson();
// The map's draw list, back to front: [{"fill": "#rrggbb", "rect": [l, t, w, h]},
// {"text": "5", "rect": [...], "colour": ..., "font": {...}, "align": "centre" | "right"},
// {"car": "imgHoriz", "rect": [...]}], the focus outline included; the items one a line.
std::string drawListJson(const midend::DrawList& list);
// One list after another, each as what changed since the one before: "" for the same list; else
// {"from": [...], "items": [...]}, where "from" has, for each item of the new list, the index
// of the same item in the last one, or -1 for an item the last did not have, which "items"
// gives (as drawListJson writes them) in the order they stand. The first list's items are all new.
class DrawListChanges {
public:
    std::string json(midend::DrawList list);

private:
    midend::DrawList last_;
};
// {"Arial": {"face": "Liberation Sans", "context": null}, ..., "Comic Sans MS": {"face":
// "Comic Neue", "context": "Fonts"}}: the faces that draw the layout's families, with the
// catalogue's context for a face a language may name otherwise.
std::string fontFacesJson();
// A block's cell [l, t, w, h] in map pixels.
std::string blockRectJson(int x, int y);
// Every block's cell, row 20 first, west to east: [[l, t, w, h], ...].
std::string blockRectsJson();

}  // namespace web
