// A title bar of our own, for desktops where the window system would otherwise draw buttons or
// menus our windows must not have: on Wayland, Qt's own title bar always carries minimise,
// maximise and close (and its maximise ends a fixed-size window on some compositors); on X11,
// a few window managers draw buttons whatever the window's hints say.
#pragma once

class QString;
class QWidget;

namespace windows {

// Whether the Wayland compositor tiles windows (sway): it floats only those of a fixed size, and
// never maximises one by itself.
bool compositorTiles();

// Whether the game's windows draw their own title bar here.
bool drawsOwnTitleBar();

// Gives the built window a title bar of our own above its client area: the title and nothing
// else; dragging it moves the window. The client area keeps its size and its elements their
// places within it. Does nothing where drawsOwnTitleBar() is false.
void addOwnTitleBar(QWidget& window);

// Lists the window under `title` in the desktop's taskbar and window switcher, where our own
// title bar shows its caption: two windows of one title at once are numbered there ("<2>").
// Elsewhere the window manager draws the title bar from that title, and it stays the caption.
// Call again after the window's kind changes (setOwner), which remakes its native window.
void setListedTitle(QWidget& window, const QString& title);

}  // namespace windows
