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
    set(El::startPauseButton, true, true, "&Start");
    set(El::exitStopButton, true, true, "E&xit");
    set(El::loadCarButton, false, true, "Load Car");
    set(El::goButton, false, true, "Go");
    set(El::returnButton, false, true, "Return");
    set(El::targetXSpinner, false, true, std::nullopt);
    set(El::targetYSpinner, false, true, std::nullopt);
    set(El::targetText, false, true, "(20,20)");
    set(El::ovenFrame, true, false, std::nullopt);
    set(El::ovenCountSpinner, true, true, std::nullopt);
    set(El::ovenCountText, true, true, "0");
    set(El::bakeButton, true, true, "Bake");
    set(El::ovenMessage, false, true, "0");
    set(El::readyCount, true, true, "0");
    set(El::carCount, true, true, "0");
    set(El::clock, true, true, "6:00");
    set(El::sales, true, true, "$0");
    set(El::carMessage, true, true, "");
    set(El::phonePicture, true, true, std::nullopt);
}

}  // namespace day
