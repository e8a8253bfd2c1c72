// The game's own keys that ask the day how it stands, wherever the focus is: F2 the clock, F3 the
// car, F4 the oven, F5 the day's phase. F1 is help; the desktop and the page read the same rows.
#pragma once

#include <optional>

#include "day/speech.h"

namespace midend {

struct StatusKey {
    int functionKey;  // 2 for F2
    day::Status asks;
};

inline constexpr StatusKey statusKeys[] = {
    {2, day::Status::clock}, {3, day::Status::car}, {4, day::Status::oven}, {5, day::Status::phase}};

// The status that function key Fn asks for; none for another key.
inline std::optional<day::Status> statusOfFunctionKey(int n) {
    for (const StatusKey& k : statusKeys)
        if (k.functionKey == n) return k.asks;
    return std::nullopt;
}

}  // namespace midend
