// The order board's 20-character entries, made from the open orders.
#pragma once

#include "day_state.h"
#include "messages.h"

namespace day {

// " 6:05   (12,3)     2": the time of the call right-aligned in 5, the location ending in
// column 14, the count in signed number text in columns 19-20.
Message orderBoardEntry(const Order& order);

}  // namespace day
