# Helpers for the desktop tests, sourced by them: a private Xvfb with a window manager of
# Debian's, and reading what the window manager says about our windows. Each test runs its own
# server (the server picks a free display), so tests can run side by side.

. "$(dirname "$0")/../../lib/harness.sh"
begin_work

# wait_for DESCRIPTION COMMAND...: up to 30 s (a loaded machine under the sanitizers is slow).
wait_for() { wait_until 30 "$@"; }

# start_desktop WM [SCALE]: Xvfb with the window manager WM, on a session bus of our own. The
# screen is 1024 x 768 logical pixels; at a SCALE other than 1 (such as 2) it has that many device
# pixels to each, and the game is told so (QT_SCALE_FACTOR).
start_desktop() {
    fail_context=$1 wm_name=$1 scale=${2:-1}
    screen_w=$(awk "BEGIN { print int(1024 * $scale) }") screen_h=$(awk "BEGIN { print int(768 * $scale) }")
    XDG_RUNTIME_DIR=$work
    export XDG_RUNTIME_DIR
    if [ "$wm_name" = mutter_wayland ]; then
        # The game on GNOME's Wayland, through Xwayland as it chooses there: the tests read the
        # windows from Xwayland, where mutter is the window manager.
        start_xvfb 1280x1024
        start_mutter_wayland
    elif [ "$wm_name" = kwin_wayland ]; then
        # The same on KDE's: KWin manages Xwayland's windows. Its output is virtual: no pointer
        # reaches it from outside.
        start_kwin_wayland
    else
        start_xvfb "${screen_w}x$screen_h"
        start_window_manager "$wm_name"
    fi
    if [ "$scale" != 1 ]; then
        fail_context="$1 at scale $scale" QT_SCALE_FACTOR=$scale
        export QT_SCALE_FACTOR
    fi
}

# await_window TITLE: waits for a mapped top-level window with that title and sets $win to its id
# (the first if there are several). The id comes from the search that found it: a second search
# can miss a window the window manager is still reparenting.
await_window() {
    wait_for "a window named '$1'" sh -c "xdotool search --onlyvisible --name '^$1\$' | head -n 1 >'$work/found' && [ -s '$work/found' ]"
    win=$(cat "$work/found")
}
await_no_window_id() { wait_for "window $1 to go" sh -c "! xwininfo -id $1 | grep -q IsViewable"; }
await_no_window() { wait_for "no window named '$1'" sh -c "! xdotool search --onlyvisible --name '^$1\$'"; }

# outer_geometry WIN: "left top width height" of the window with its frame.
outer_geometry() {
    info=$(xwininfo -id "$1")
    x=$(echo "$info" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(echo "$info" | sed -n 's/.*Absolute upper-left Y: *//p')
    w=$(echo "$info" | sed -n 's/.*Width: *//p')
    h=$(echo "$info" | sed -n 's/.*Height: *//p')
    set -- $(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ,) 0 0 0 0
    echo $((x - $1)) $((y - $3)) $((w + $1 + $2)) $((h + $3 + $4))
}

# The frame extents settle a moment after mapping; wait until they are there. KWin states none
# for a window it does not decorate (one asked for no decorations, with a title bar of its own).
# Without it, what the window and the window manager were doing then, to tell which failed.
await_frame() {
    within 300 sh -c "xprop -id $1 _NET_FRAME_EXTENTS | grep -q = ||
        { [ ${wm_name%_*} = kwin ] && xwininfo -id $1 | grep -q IsViewable &&
          xprop -id $1 _MOTIF_WM_HINTS | grep -q '= 0x3, 0x[0-9a-f]*, 0x0,'; }" && return
    echo "-- window $1: $({ xwininfo -id "$1"; xwininfo -tree -id "$1"; } 2>&1 | grep -E 'Map State|Parent window|rror' | tr -s ' ' | tr '\n' ';')"
    echo "-- its state: $(xprop -id "$1" WM_STATE _NET_WM_STATE 2>&1 | tr '\n' ';')"
    if kill -0 "${wm:-0}" 2>/dev/null; then echo "-- the window manager is running"
    else echo "-- the window manager (${wm:-no process}) has exited"; fi
    fail "waited 30 s for: the frame of window $1"
}

# is_centred WIN: the outer frame is centred on the screen within a pixel (twice the offset from
# the exact centre is at most 2).
is_centred() {
    set -- $(outer_geometry "$1")
    dx=$((2 * $1 + $3 - screen_w)) dy=$((2 * $2 + $4 - screen_h))
    [ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ]
}

# expect_centred WIN WHAT: centred once framed (where the window manager's answer about the
# frame was wrong, the game centres the window again as soon as it sees the real frame).
expect_centred() {
    await_frame "$1"
    tries=0
    until is_centred "$1" || [ $tries -ge 100 ]; do tries=$((tries + 1)); sleep 0.1; done
    set -- "$1" "$2" $(outer_geometry "$1")
    is_centred "$1" || fail "$2 is at $3,$4 with an outer size of ${5}x$6: not centred on ${screen_w}x$screen_h"
    echo "ok: $2 centred at $3,$4 (outer ${5}x$6)"
}

# expect_on_screen WIN WHAT: the window with its frame lies wholly on the screen.
expect_on_screen() {
    await_frame "$1"
    set -- "$1" "$2" $(outer_geometry "$1")
    [ "$3" -ge 0 ] && [ "$4" -ge 0 ] && [ $(($3 + $5)) -le "$screen_w" ] && [ $(($4 + $6)) -le "$screen_h" ] ||
        fail "$2 at $3,$4 (outer ${5}x$6) is not wholly on the screen"
    echo "ok: $2 wholly on the screen at $3,$4 (outer ${5}x$6)"
}

# expect_no_actions WIN WHAT: the window manager offers none of the actions our windows rule out
# that it lets a window refuse. Openbox keeps close, minimise, full screen and roll-up for every
# titled window whatever its hints say, xfwm4 close, full screen and roll-up, icewm full screen,
# metacity roll-up; KWin minimise;
# those states are undone by the game itself (expect_states_undone). A window with our own title
# bar allows close, which has no box there: KWin passes on no close request to a window without.
expect_no_actions() {
    case $wm_name in
        openbox) forbidden="MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE" ;;
        xfwm4) forbidden="MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE" ;;
        icewm) forbidden="MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE" ;;
        kwin_x11 | kwin_wayland) forbidden="MAXIMIZE_HORZ MAXIMIZE_VERT FULLSCREEN RESIZE SHADE" ;;
        *) forbidden="CLOSE MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT FULLSCREEN RESIZE" ;;
    esac
    wait_for "allowed actions of $2" sh -c "xprop -id $1 _NET_WM_ALLOWED_ACTIONS | grep -q ="
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    for action in $forbidden; do
        echo "$actions" | grep -q "_NET_WM_ACTION_$action\b" && fail "$2 allows $action: $actions"
    done
    echo "ok: $2 offers none of: $forbidden"
}

# expect_states_undone WIN WHAT: minimise, full screen, maximise and roll-up put on the window
# by the window manager (as its menu or a pager would) are taken off again by the game, and the
# window, active before, is active again once it is back from minimise.
expect_states_undone() {
    size_before=$(xwininfo -id "$1" | grep -E 'Width|Height')
    wait_for "$2 to be active" is_active "$1"
    for state in fullscreen shaded maximized_vert,maximized_horz hidden; do
        if [ $state = hidden ]; then xdotool windowminimize "$1"; else wmctrl -i -r "$1" -b add,$state; fi
        wait_for "$2 to be back from $state" sh -c "xwininfo -id $1 | grep -q IsViewable &&
            ! xprop -id $1 _NET_WM_STATE | grep -qE 'FULLSCREEN|SHADED|MAXIMIZED|HIDDEN'"
    done
    [ "$(xwininfo -id "$1" | grep -E 'Width|Height')" = "$size_before" ] || fail "$2 changed its size"
    wait_for "$2 to be active again after minimise" is_active "$1"
    echo "ok: $2 comes back from full screen, roll-up, maximise and minimise at its size, and active"
}

# expect_owned WIN OWNER WHAT: WIN is transient for OWNER.
expect_owned() {
    owner=$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
    [ "$((owner))" = "$(($2))" ] || fail "$3 is transient for '$owner', not the main window $2"
    echo "ok: $3 is owned by the main window"
}

# expect_unnumbered WIN...: no window manager lists any of these windows under a numbered name
# (KWin's "Crustopolis <2>" for a second window of one title).
expect_unnumbered() {
    for w in "$@"; do
        xprop -id "$w" _NET_WM_VISIBLE_NAME WM_NAME _NET_WM_NAME | grep -q '<[0-9]*>' &&
            fail "window $w is numbered: $(xprop -id "$w" _NET_WM_VISIBLE_NAME)"
    done
    echo "ok: no window is numbered"
}

# A key pressed in a window, as the player would: the window is activated first.
# The window is activated through the window manager first; where that does not take (a
# window manager's focus-stealing prevention), the keyboard focus is set directly.
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
press() {
    if ! is_active "$1"; then
        xdotool windowactivate "$1" >/dev/null 2>&1 || true
        tries=0
        until is_active "$1" || [ $tries -ge 50 ]; do tries=$((tries + 1)); sleep 0.1; done
        is_active "$1" || { xdotool windowfocus "$1"; wait_for "the keyboard focus on $1" has_focus "$1"; }
    fi
    xdotool key --clearmodifiers "$2"
}

# A close request as a taskbar sends it (_NET_CLOSE_WINDOW).
request_close() { wmctrl -i -c "$1"; }

# The pointer, as the player moves it: a nested compositor (mutter on Wayland) takes it from the
# display it is drawn in, at the top left, and not from its Xwayland.
pointer() { DISPLAY=${host_display:-$DISPLAY} xdotool "$@"; }

outer_at() { outer_geometry "$1" | grep -q "^$2 $3 "; }

# expect_drag_moves WIN WHAT: dragging the title bar (ours or the window manager's) moves it,
# far enough to get past the resistance of screen edges some window managers have.
# The button is let go only once the window has followed the pointer: a move the window manager
# takes over from the game (our own title bar) starts a moment after the press.
expect_drag_moves() {
    if [ "$wm_name" = kwin_wayland ]; then
        echo "-- not tried under kwin_wayland, whose virtual output no pointer reaches: dragging $2"
        return
    fi
    set -- "$1" "$2" $(outer_geometry "$1")
    pointer mousemove $(($3 + 100)) $(($4 + 8)) mousedown 1
    step=0
    # As long as any other wait: a loaded machine's window manager may take seconds to start.
    until [ $step -ge 300 ] || outer_at "$1" $(($3 + 80)) $(($4 + 60)); do
        step=$((step + 1))
        # Back and forth a pixel, so that each step is a motion the window manager sees.
        pointer mousemove $(($3 + 180 + step % 2)) $(($4 + 68))
        sleep 0.1
    done
    pointer mousemove $(($3 + 180)) $(($4 + 68)) mouseup 1
    wait_for "$2 to follow the drag" outer_at "$1" $(($3 + 80)) $(($4 + 60))
    echo "ok: dragging the title bar moves $2"
}

# Xwayland has no root picture of its own: the compositor's shows it, in the display it is in;
# a virtual output (kwin_wayland) is nowhere to be seen.
shot() {
    [ "$wm_name" = kwin_wayland ] && return
    DISPLAY=${host_display:-$DISPLAY} timeout 20 import -window root "$work/$wm_name-$1.png"
}
