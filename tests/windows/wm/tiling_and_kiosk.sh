#!/bin/sh
# The game natively on Wayland compositors that place windows by rules of their own.
#   sway (tiling): About, the main window and help float at their own size, centred, and F1
#   leaves the main window whole.
#   cage (kiosk): it maximises every window and does so again whenever the window goes back to
#   normal; the game accepts that once and then sits idle, not answering it for ever.
# Usage: tiling_and_kiosk.sh path/to/crustopolis sway|cage
set -eu
. "$(dirname "$0")/../../lib/harness.sh"
begin_work
game=$1 compositor_name=$2
fail_context=$compositor_name
start_compositor_as_nobody "$compositor_name"
HOME=$work QT_QPA_PLATFORM=wayland
export HOME QT_QPA_PLATFORM
"$game" >"$work/game.log" 2>&1 &
game_pid=$!
running() { kill -0 "$game_pid" 2>/dev/null || fail "the game has ended: $(cat "$work/game.log")"; }

# CPU time the game has used, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }

if [ "$compositor_name" = cage ]; then
    sleep 2  # shown and maximised, the answers (if any) under way
    running
    before=$(cpu_ticks)
    sleep 3
    used=$(($(cpu_ticks) - before))
    running
    # Idle is a tick or two; answering the compositor for ever took two thirds of a core.
    [ "$used" -le 15 ] || fail "the game used $used ticks of CPU in 3 idle seconds"
    echo "ok: the game is idle under cage ($used ticks in 3 s)"
    echo "PASS: cage's maximise accepted, no loop"
    exit 0
fi

# The floating window with that title: "x y width height", or nothing.
floating() {
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    for child in node.get("floating_nodes", []):
        if child.get("name") == sys.argv[1]:
            r = child["rect"]
            print(r["x"], r["y"], r["width"], r["height"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$1"
}
floats() { [ -n "$(floating "$1")" ]; }
tiled() { swaymsg -t get_tree | grep -c '"type": "con"' || true; }

# expect_floating_centred TITLE: floating, and centred on the 1024 x 768 output within a pixel.
expect_floating_centred() {
    wait_until 30 "'$1' to float" floats "$1"
    set -- "$1" $(floating "$1")
    dx=$((2 * $2 + $4 - 1024)) dy=$((2 * $3 + $5 - 768))
    [ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ] || fail "'$1' floats at $2,$3 (${4}x$5): not centred"
    echo "ok: '$1' floats centred at $2,$3 (${4}x$5)"
}

# A key as the player presses it, through a virtual keyboard (the output has no other).
key() { wtype -s 300 "$@" -s 300; }

expect_floating_centred Crustopolis
about=$(floating Crustopolis)
key -k Return  # OK
main_shown() { floats Crustopolis && [ "$(floating Crustopolis)" != "$about" ]; }
wait_until 30 "the main window in the About window's place" main_shown
expect_floating_centred Crustopolis
main=$(floating Crustopolis)
key -k F1
expect_floating_centred "Crustopolis Help"
[ "$(tiled)" -eq 0 ] || fail "sway tiles $(tiled) of the game's windows"
[ "$(floating Crustopolis)" = "$main" ] || fail "the main window is at $(floating Crustopolis) with help open, not $main"
echo "ok: help floats over the main window, which stays whole"
running
echo "PASS: sway floats the game's windows, centred"
