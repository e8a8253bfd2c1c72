// What the page draws, as JSON made from the same tables and geometry the desktop draws from:
// the three windows' layout tables, the car pictures' pixel rows, and the map's picture.
#pragma once

#include <string>

#include "day/day.h"

namespace web {

// {"frmPizza": {title, width, height, back, font, elements: [...]}, "frmAbout": ..., "frmSales": ...}
std::string layoutTablesJson();
// {"imgHoriz": [15 rows], "imgVert": [15 rows]}, each row 15 letters: W white, K black, Y yellow.
std::string carPixelsJson();
// The map, back to front, as the desktop paints it: [{"fill": "#rrggbb", "rect": [l, t, w, h]},
// {"text": "5", "rect": [...], "colour": ..., "font": {...}, "align": "centre" | "right"},
// {"car": "imgHoriz", "rect": [...]}]. The page adds the keyboard cursor's outline.
std::string mapPictureJson(const day::Day& day);
// A block's cell [l, t, w, h] in map pixels.
std::string blockRectJson(int x, int y);

}  // namespace web
