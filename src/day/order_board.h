// The order board's 20-character entries, made from the open orders.
#pragma once

#include <string>

#include "day_state.h"

namespace day {

// " 6:05   (12,3)     2": the time of the call right-aligned in 5, the location ending in
// column 14, the count in signed number text in columns 19-20.
std::string orderBoardEntry(const Order& order);

}  // namespace day
