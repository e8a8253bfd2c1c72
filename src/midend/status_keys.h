// The keys that ask the day how it stands, wherever the focus is: F2 the clock, F3 the car, F4
// the oven, F5 the day's phase. The same keys in every front end.
#pragma once

#include <optional>

#include "day/speech.h"

namespace midend {

// The status that function key Fn asks for; none for another key.
inline std::optional<day::Status> statusOfFunctionKey(int n) {
    switch (n) {
    case 2: return day::Status::clock;
    case 3: return day::Status::car;
    case 4: return day::Status::oven;
    case 5: return day::Status::phase;
    default: return std::nullopt;
    }
}

}  // namespace midend
