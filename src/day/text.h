// The text forms and number rules the day's handlers share.
#pragma once

#include <string>
#include <string_view>

#include "geometry.h"

namespace day {

std::string clockText(int hour, int minute);     // 6:05, 10:45
std::string countText(int n);                    // 0, 8
std::string digitText(int n);                    // empty for 0
std::string signedText(int n);                   // " 12", "-3"

// Nearest whole number, halves to the even neighbour.
int roundHalfEven(double value);
// n / 10 rounded to the nearest whole number, halves to even, in exact integer arithmetic.
int tenthRoundedHalfEven(int n);

}  // namespace day
