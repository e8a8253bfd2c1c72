// Window frames and placement: fixed-size windows with a title and no control box, centred on
// the whole primary screen by their outer size.
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace windows {

// The outer top-left corner that centres a window of outer size `outer` on a screen of size
// `screen`: half the difference on each axis, a half pixel going to the even neighbour. It is
// negative when the window is larger than the screen.
QPoint centredPosition(QSize screen, QSize outer);

// Title bar with the title only: no system menu, minimise, maximise or close box.
void setFixedWindowFrame(QWidget& window, int clientWidth, int clientHeight);

// Moves the window, before it is shown, so that its outer frame is centred on the primary screen
// (and once more as soon as it is framed, if the window manager framed it otherwise than guessed).
void centreOnScreen(QWidget& window);

}  // namespace windows
