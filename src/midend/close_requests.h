// What a close request from the desktop (a close box, Alt+F4, a taskbar's Close) means on each
// of the game's windows: the window's own way out, so that closing never throws a day away.
#pragma once

#include <optional>

#include "day/day.h"
#include "midend/focus.h"

namespace midend {

// The button a close request on `window` presses, or nothing when it ends the program (the
// About window at start-up, before there is a main window to go to). The results window's
// close means its Return.
std::optional<day::Button> wayOutOnClose(Window window, const day::Windows& shown);

}  // namespace midend
