// XDG_CURRENT_DESKTOP is a colon-separated list of names ("ubuntu:GNOME", "KDE").
#include "window_system.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace app {

namespace {

// An empty variable counts as unset.
bool set(const char* value) { return value && *value; }

bool desktopPlacesWindowsItself(const char* desktops) {
    if (!desktops) return false;
    std::istringstream names{std::string(desktops)};
    // Whole names are compared, in capitals: "ubuntu:GNOME" gives UBUNTU, then GNOME, which
    // matches, while "GNOME-Classic" alone would not.
    for (std::string name; std::getline(names, name, ':');) {
        // toupper() is undefined for negative values, hence the unsigned char.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::toupper(c)); });
        if (name == "GNOME" || name == "KDE") return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> chosenWindowSystem(const Variables& variable) {
    if (set(variable("QT_QPA_PLATFORM"))) return std::nullopt;
    // Both are needed: without WAYLAND_DISPLAY this is no Wayland session, and without DISPLAY xcb
    // has no server to connect to.
    if (!set(variable("WAYLAND_DISPLAY")) || !set(variable("DISPLAY"))) return std::nullopt;
    if (!desktopPlacesWindowsItself(variable("XDG_CURRENT_DESKTOP"))) return std::nullopt;
    return "xcb";
}

}  // namespace app
