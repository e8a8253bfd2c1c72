// Which window system the game asks Qt for in a Wayland session: the rule alone, without Qt.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace app {

// Wayland gives a client no say in where its windows go, and the game's windows are centred on
// the screen. On the desktops whose compositors then put them elsewhere (GNOME's mutter: off
// centre, dialogs at the top left; KDE's KWin) the game runs through Xwayland, where it centres
// them itself, as on any X11 desktop. Elsewhere on Wayland it stays native: sway floats and
// centres fixed-size windows, a kiosk compositor such as cage fills its one output. Returns
// "xcb" for those desktops when an X display is there too, and nothing (Qt's own choice) else
// or when QT_QPA_PLATFORM names a platform itself.
using Variables = std::function<const char*(const char*)>;
std::optional<std::string> chosenWindowSystem(const Variables& variable);

}  // namespace app
