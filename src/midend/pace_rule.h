// The day's pace from the command line: --pace slow or --pace slower for a child who needs more
// time; the rule alone, without Qt, so it can be tested.
#pragma once

#include <string>
#include <vector>

#include "day/pace.h"

namespace midend {

struct PaceChoice {
    day::Pace pace = day::Pace::normal;
    std::string complaint;  // one line for standard error (no newline), or empty
};

// The last `--pace NAME` (or `--pace=NAME`) among the program's arguments wins: normal, slow or
// slower. Without one the game's own pace; an unknown or missing name gives the game's own pace
// and a complaint. Other arguments are ignored; `arguments` leaves out the program's name.
PaceChoice choosePace(const std::vector<std::string>& arguments);

}  // namespace midend
