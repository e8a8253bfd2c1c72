// Looking up what a block holds.
#include "day_state.h"

namespace day {

int DayState::orderAt(Block b) const {
    if (shopPlaced() && b == home) return -1;
    const Order* o = findOrder(b);
    return o ? o->pizzas : 0;
}

const Order* DayState::findOrder(Block b) const {
    for (const Order& o : orders)
        if (o.block == b) return &o;
    return nullptr;
}

}  // namespace day
