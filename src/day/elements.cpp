// Element names and the main window's element states at load.
#include "elements.h"

namespace day {

namespace {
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
    return "";
}

Elements::Elements() {
    auto set = [this](El e, bool visible, bool enabled, std::optional<std::string> caption) {
        (*this)[e] = Element{visible, enabled, std::move(caption)};
    };
    set(El::cmdNew, true, true, "&Start");
    set(El::cmdexit, true, true, "E&xit");
    set(El::cmdLoad, false, true, "Load Car");
    set(El::cmdGo, false, true, "Go");
    set(El::cmdReturn, false, true, "Return");
    set(El::spnX, false, true, std::nullopt);
    set(El::spnY, false, true, std::nullopt);
    set(El::lblXY, false, true, "(20,20)");
    set(El::fraBake, true, false, std::nullopt);
    set(El::spnBake, true, true, std::nullopt);
    set(El::lblBake, true, true, "0");
    set(El::cmdBake, true, true, "Bake");
    set(El::lblOven, false, true, "0");
    set(El::lblReady, true, true, "0");
    set(El::lblCarPizzas, true, true, "0");
    set(El::lblClock, true, true, "6:00");
    set(El::lblSold, true, true, "$0");
    set(El::lblCar, true, true, "");
    set(El::imgPhone, true, true, std::nullopt);
}

}  // namespace day
