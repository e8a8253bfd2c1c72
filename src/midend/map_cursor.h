// The map's keyboard cursor: the block a keyboard player stands on, how the keys move it, and
// the map pixel that stands for a press on it.
#pragma once

#include <span>

#include "day/geometry.h"

namespace midend {

class MapCursor {
public:
    day::Block block() const { return block_; }
    void moveTo(day::Block b) { block_ = b; }
    // Moves by whole blocks, east and north positive; the grid's edges stop it.
    void moveBy(int east, int north);
    // Jumps to the order that follows the cursor's block in `orders` (board order), wrapping
    // round; to the first when the cursor stands on none; stays when there is no order.
    void jumpToNextOrder(std::span<const day::Block> orders);

private:
    day::Block block_{1, 1};
};

// The pixel a keyboard press on a block stands for: the block's centre, which the press rule
// turns back into the same block, so a key press meets every rule a mouse press meets.
struct MapPoint {
    int x, y;
};
MapPoint blockCentre(day::Block b);

}  // namespace midend
