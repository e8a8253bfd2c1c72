// How the game's windows present themselves to the desktop: a title-only frame, an owner for
// the windows shown over the main window, and a place that survives hiding and showing again.
#pragma once

class QWidget;

namespace windows {

// A fixed window with a title and nothing else: no system menu, no minimise, maximise or close
// box, and no window-manager action beyond moving it. Stated again before every mapping, since
// Qt writes hints of its own when it makes the native window.
void keepTitleOnlyFrame(QWidget& window);

// Makes `window` a dialog owned by `owner` (transient for it: no taskbar entry of its own, kept
// above it, modal to it alone when shown modally), or an ordinary window of its own when
// `owner` is null. Only while `window` is hidden.
void setOwner(QWidget& window, QWidget* owner);

// Once the window has been shown, it comes back where it was last, frame and all, rather than
// wherever the window system would put a window mapped again.
void keepPlaceWhenHidden(QWidget& window);

}  // namespace windows
