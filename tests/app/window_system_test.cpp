// The window system the game asks for: Xwayland on GNOME and KDE Wayland sessions, where the
// compositor would not centre its windows; Qt's own choice everywhere else and whenever the
// player names one.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "app/window_system.h"

namespace {

struct Case {
    const char* what;
    std::map<std::string, std::string> environment;
    std::optional<std::string> chosen;
};

TEST(WindowSystem, XwaylandOnlyWhereTheCompositorWouldPlaceTheWindows) {
    const std::map<std::string, std::string> gnome{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"},
                                                   {"XDG_CURRENT_DESKTOP", "GNOME"}};
    auto with = [](std::map<std::string, std::string> env, const std::string& name, const std::string& value) {
        env[name] = value;
        return env;
    };
    const Case cases[] = {
        {"GNOME on Wayland", gnome, "xcb"},
        {"Ubuntu's GNOME", with(gnome, "XDG_CURRENT_DESKTOP", "ubuntu:GNOME"), "xcb"},
        {"KDE Plasma on Wayland", with(gnome, "XDG_CURRENT_DESKTOP", "KDE"), "xcb"},
        {"the player's own choice", with(gnome, "QT_QPA_PLATFORM", "wayland"), std::nullopt},
        {"no Xwayland", with(gnome, "DISPLAY", ""), std::nullopt},
        {"sway", with(gnome, "XDG_CURRENT_DESKTOP", "sway"), std::nullopt},
        {"no desktop named (cage, weston)", with(gnome, "XDG_CURRENT_DESKTOP", ""), std::nullopt},
        {"GNOME on X11", {{"DISPLAY", ":0"}, {"XDG_CURRENT_DESKTOP", "GNOME"}}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto variable = [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(app::chosenWindowSystem(variable), c.chosen) << c.what;
    }
}

}  // namespace
