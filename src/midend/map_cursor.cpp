// Moving the map cursor and turning it into a press.
#include "midend/map_cursor.h"

#include <algorithm>

#include "day/day_state.h"

namespace midend {

void MapCursor::moveBy(int east, int north) {
    // A step west from x = 1 gives 0, clamped back to 1.
    block_.x = std::clamp(block_.x + east, 1, day::GridSize);
    block_.y = std::clamp(block_.y + north, 1, day::GridSize);
}

void MapCursor::jumpToNextOrder(std::span<const day::Block> orders) {
    if (orders.empty()) return;
    const auto here = std::find(orders.begin(), orders.end(), block_);
    // Not-found is tested first, because here + 1 on the end iterator is undefined.
    block_ = (here == orders.end() || here + 1 == orders.end()) ? orders.front() : *(here + 1);
}

MapPoint blockCentre(day::Block b) {
    // Block y grows northward but pixel y downward, so gridY(b.y) is the block's top line.
    return {day::gridX(b.x - 1) + day::BlockSize / 2, day::gridY(b.y) + day::BlockSize / 2};
}

}  // namespace midend
