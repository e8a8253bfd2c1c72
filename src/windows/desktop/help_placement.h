// Where the help viewer first opens: wholly on the screen, beside the game where there is room,
// otherwise where it hides the least of the game's controls.
#pragma once

#include <QRect>
#include <QSize>

#include <vector>

namespace windows {

// The viewer's outer rectangle. `screen` is the usable screen area, `game` the outer rectangle
// of the game's window, `controls` what the player works with in it (screen coordinates) and
// `viewer` the viewer's wished outer size, shrunk to the screen when larger. `keepClear` are the
// buttons of a window in front of the game (the results window's Return): the viewer hides none
// of them where any place or a shorter viewer (above or below them) allows.
QRect helpPlacement(QRect screen, QRect game, const std::vector<QRect>& controls, QSize viewer,
                    const std::vector<QRect>& keepClear = {});

}  // namespace windows
