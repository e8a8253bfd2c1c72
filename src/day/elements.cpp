// The elements' and the window states' public names.
#include "elements.h"

namespace day {

namespace {
// Indexed by the enum's value, so the order must match El exactly; a swapped pair still compiles
// but exchanges two names.
constexpr std::array<std::string_view, ElementCount> names = {
    "cmdNew", "cmdexit", "cmdLoad", "cmdGo", "cmdReturn", "spnX", "spnY", "lblXY", "fraBake",
    "spnBake", "lblBake", "cmdBake", "lblOven", "lblReady", "lblCarPizzas", "lblClock", "lblSold",
    "lblCar", "imgPhone",
};
}

std::string_view elementName(El e) { return names[static_cast<int>(e)]; }

std::string_view windowStateName(WindowState s) {
    switch (s) {
    case WindowState::notLoaded: return "not loaded";
    case WindowState::hidden: return "hidden";
    case WindowState::shown: return "shown";
    case WindowState::modal: return "modal";
    }
    // Reached just for a value outside the enum, since each of the four states returns above.
    return "";
}

}  // namespace day
