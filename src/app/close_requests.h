// What a close request from the desktop (a close box, Alt+F4, a taskbar's Close) means on each
// of the game's windows: the window's own way out, so that closing never throws a day away.
#pragma once

#include <optional>

#include "day/day.h"

namespace app {

enum class GameWindow { about, main };

// (The results window's own close already means Return.)
// The button a close request on `window` presses, or nothing when it ends the program (the
// About window at start-up, before there is a main window to go to).
std::optional<day::Button> wayOutOnClose(GameWindow window, const day::Windows& shown);

}  // namespace app
