// The city map's geometry: grid lines, blocks, axis numbers, overlay sizes and the
// press-to-block rule. Pixels are the map's own, origin at its top-left corner.
#pragma once

#include <optional>

namespace day {

inline constexpr int GridSize = 20;   // blocks on each side of the city
inline constexpr int MapSize = 361;
inline constexpr int BlockSize = 16;
inline constexpr int MarkerSize = 17;   // shop marker, blank cover, axis numbers
inline constexpr int CarSize = 15;
inline constexpr int AxisShift = 5;     // 30 % of an axis number's 17 px, moved at main-window load

constexpr int gridX(int k) { return 24 + BlockSize * k; }   // vertical line k = 0..20
constexpr int gridY(int j) { return 336 - BlockSize * j; }  // horizontal line j = 0..20

struct Block {
    int x, y;
    bool operator==(const Block&) const = default;
};

struct Rect {
    int left, top, width, height;
    bool contains(int px, int py) const {
        return px >= left && px < left + width && py >= top && py < top + height;
    }
    bool operator==(const Rect&) const = default;
};

// The block a press selects, or none outside the grid. A press on a line between two blocks
// selects the western column and the northern row.
std::optional<Block> pressToBlock(int px, int py);

// A block's cell from its left edge line to its right one and its top edge line to its bottom one.
Rect blockRect(Block b);
// Where the shop marker and the blank cover sit on a block (covering its edge lines) and where
// the car picture sits (inside them).
Rect markerRect(Block b);
Rect carRect(Block b);

// Axis number i (0..39) after main-window load: 0..19 are the column numbers under the grid,
// 20..39 the row numbers to its left.
Rect axisLabelRect(int i);
int axisLabelNumber(int i);
// The strips the row numbers and the column numbers fill together (each label overlaps the next
// by a pixel, so each strip is one unbroken rectangle).
Rect rowNumbersArea();
Rect columnNumbersArea();

}  // namespace day
