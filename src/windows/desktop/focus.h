// The keyboard focus goes back where the player was: after one of our windows closes, after a
// restore from minimise, and never into a window a modal window of ours blocks.
#pragma once

class QWidget;

namespace windows {

// When `window` hides, the window that was active when it was shown becomes active again (or the
// modal window that now blocks that one). Left alone, a window manager may give the focus to a
// blocked window, and with no window manager the X server gives it to the screen's root window.
void giveFocusBackWhenHidden(QWidget& window);

// From now on, a window of ours that becomes active while a modal window of ours blocks it hands
// the activation on to that modal window, which a compositor then shows again if it was
// minimised. A click on the owner thus brings back a modal window minimised behind it.
void passFocusToModalWindows();

// Makes `window`, or the modal window that blocks it, the active window.
void activate(QWidget& window);

}  // namespace windows
