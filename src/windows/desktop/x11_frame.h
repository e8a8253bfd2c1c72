// What the X11 window managers read about our windows' frames, and what they tell us back:
// the Motif hints for a title-only frame and the frame's extents before a window is mapped.
// Extents are the window system's device pixels: divided by the window's device pixel ratio
// they are logical pixels, as Qt's geometry is.
#pragma once

#include <QMargins>
#include <QWindow>

#include <optional>

namespace windows::x11 {

// Whether the program runs on an X11 display (and not offscreen or on Wayland).
bool active();

// Motif hints for a fixed window with a title and nothing else: the only function left to the
// window manager is moving it; the only decorations are a border and the title bar. Some window
// managers offer their menu's minimise, full screen or roll-up all the same; from then on such a
// state put on the window is taken off again at once. Without `titleBar` the window manager
// is asked for no decorations at all (the window draws its own title bar), and close is among
// the functions, so that its close requests reach the window.
void setTitleOnlyHints(WId window, bool titleBar = true);

// The running window manager's name (_NET_WM_NAME of its check window), or empty.
QString windowManagerName();

// The frame the window manager will put round the (not yet mapped) window, asked for with
// _NET_REQUEST_FRAME_EXTENTS and read back from _NET_FRAME_EXTENTS. Empty when there is no
// window manager, it does not support the request, or it does not answer within a second.
std::optional<QMargins> askFrameExtents(WId window);

// Asks the window manager to make the window active as a pager or taskbar would, for the
// player: the focus goes back where the player was after a window of ours closed or came back
// from minimise, which focus-stealing prevention refuses to an application's own request
// (xfwm4). False when no window manager takes such requests.
bool activate(WId window);

// Whether a window manager runs that reports our windows' frames (_NET_FRAME_EXTENTS).
bool framesWindows();

// The frame round the window once the window manager has framed it and it is on screen.
std::optional<QMargins> framedExtents(WId window);

}  // namespace windows::x11
