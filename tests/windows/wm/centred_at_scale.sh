#!/bin/sh
# The About window at start-up under a real window manager on a screen at SCALE device pixels to
# a logical one, the game told so by QT_SCALE_FACTOR (ROUTE qt), by the desktop's font
# resolution, Xft.dpi (ROUTE desktop), which Qt follows as desktops set it, or by its own
# setting, --scale (ROUTE setting, on a screen of the desktop's own scale): centred by its outer
# frame from the moment the window manager shows it, never moved there after.
# (The frame is watched from the X server's own events: a move a moment after the window shows is
# seen however quickly it comes.)
# Usage: centred_at_scale.sh path/to/crustopolis path/to/placement_watch WM SCALE ROUTE
set -eu
. "$(dirname "$0")/desktop.sh"

game=$1 watch=$2
start_desktop "$3" "$4"
if [ "$5" = desktop ]; then
    unset QT_SCALE_FACTOR
    echo "Xft.dpi: $(awk "BEGIN { print 96 * $4 }")" | xrdb -merge
    fail_context="$3 at the desktop's scale $4"
fi
game_options=
if [ "$5" = setting ]; then
    unset QT_SCALE_FACTOR
    game_options="--scale $4"
    fail_context="$3 with --scale $4"
fi
"$watch" 60 >"$work/placement" &
wait_for "the placement watch" grep -q watching "$work/placement"
"$game" $game_options >"$work/game.log" 2>&1 &
fail_logs="$work/game.log $work/wm.log"
await_window Crustopolis
about=$win
await_frame "$about"
# The window manager's frame (or the window itself, unframed): the child of the root that holds it.
frame=$about
while :; do
    parent=$(xwininfo -tree -id "$frame" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    [ "$parent" = "$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')" ] && break
    frame=$parent
done
frame=$(printf '0x%x' "$frame")
sleep 1.5  # a move to come would be seen by now
# At the scale: wider than the right edge of its OK button (361 logical pixels) at that scale.
width=$(xwininfo -id "$about" | sed -n 's/.*Width: *//p')
[ "$width" -ge "$(awk "BEGIN { print int(361 * $4) }")" ] || fail "the About window is $width pixels wide: not drawn at $4 times"
set -- $(outer_geometry "$about")
is_centred "$about" || fail "the About window is at $1,$2 with an outer size of ${3}x$4: not centred on ${screen_w}x$screen_h"
grep -q "^map $frame " "$work/placement" || { cat "$work/placement"; fail "the watch saw no window $frame mapped"; }
# Some window managers map the frame before they give it its size (mutter, KWin): it shows
# once it has the size it keeps, and from then on it must stay where it is.
if ! grep " $frame " "$work/placement" | awk '
        { x[NR] = $3; y[NR] = $4; size[NR] = $5 "x" $6 }
        END { first = NR; while (first > 1 && size[first - 1] == size[NR]) first--
              for (i = first; i <= NR; i++) if (x[i] != x[NR] || y[i] != y[NR]) exit 1 }'; then
    fail "the About window moved after it showed: $(grep " $frame " "$work/placement" | tr '\n' ';')"
fi
echo "PASS: the About window centred under $fail_context from the moment it shows, at $1,$2 (outer ${3}x$4)"
