// Map geometry.
#include "geometry.h"

namespace day {

std::optional<Block> pressToBlock(int px, int py) {
    if (px < gridX(0) || px > gridX(20) || py < gridY(20) || py > gridY(0)) return std::nullopt;
    // Rounding up gives a grid line to the column on its west: px 40 gives (16 + 15) / 16 = 1, px
    // 41 gives 2. The left edge, px 24, would give 0 and is set to 1.
    int x = px == gridX(0) ? 1 : (px - gridX(0) + BlockSize - 1) / BlockSize;
    int y = py == gridY(0) ? 1 : (gridY(0) - py) / BlockSize + 1;
    // The top edge, py 16, works out as 320 / 16 + 1 = 21, one row too many.
    if (py == gridY(20)) y = 20;
    return Block{x, y};
}

Rect blockRect(Block b) {
    return {gridX(b.x - 1), gridY(b.y), BlockSize + 1, BlockSize + 1};
}

Rect markerRect(Block b) { return {gridX(b.x - 1), gridY(b.y), MarkerSize, MarkerSize}; }

Rect carRect(Block b) { return {gridX(b.x - 1) + 1, gridY(b.y) + 1, CarSize, CarSize}; }

// Both runs of twenty count down: 0 and 20 give 20, 19 and 39 give 1.
int axisLabelNumber(int i) { return 20 - i % 20; }

Rect axisLabelRect(int i) {
    if (i < 20) return {gridX(19 - i), 344 - AxisShift, MarkerSize, MarkerSize};
    return {AxisShift, gridY(20 - (i - 20)), MarkerSize, MarkerSize};
}

Rect rowNumbersArea() {
    const Rect top = axisLabelRect(20), bottom = axisLabelRect(39);
    return {top.left, top.top, MarkerSize, bottom.top + MarkerSize - top.top};
}

Rect columnNumbersArea() {
    const Rect left = axisLabelRect(19), right = axisLabelRect(0);
    return {left.left, left.top, right.left + MarkerSize - left.left, MarkerSize};
}

}  // namespace day
