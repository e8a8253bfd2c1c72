#!/bin/sh
# The game under a real window manager, one day through: every window carries a title and no
# forbidden action, is centred by its outer frame (also when Info shows the About window again),
# is owned by the main window where it should be, and close requests sent as a taskbar sends them
# do the window's own way out; help opened over the results window is usable and closes with Esc.
# Usage: game_on_desktop.sh path/to/crustopolis openbox|metacity|xfwm4|icewm|none
set -eu
. "$(dirname "$0")/desktop.sh"

game=$1
start_desktop "$2"
"$game" >"$work/game.log" 2>&1 &
game_pid=$!
pids="$game_pid $pids"
running() { kill -0 "$game_pid" 2>/dev/null || fail "the game has ended: $(cat "$work/game.log")"; }

await_window Crustopolis
about=$win
expect_centred "$about" "About window at start-up"
expect_no_actions "$about" "About window"
shot about

press "$about" Return
await_no_window_id() { wait_for "window $1 to go" sh -c "! xwininfo -id $1 | grep -q IsViewable"; }
await_no_window_id "$about"
await_window Crustopolis
main=$win
expect_centred "$main" "main window"
expect_no_actions "$main" "main window"
expect_states_undone "$main" "main window"

press "$main" alt+s  # Start
expect_drag_moves "$main" "main window"
for round in 1 2; do
    press "$main" alt+i  # Info
    wait_for "the About window over the main window" sh -c "xwininfo -id $about | grep -q IsViewable"
    expect_centred "$about" "About window shown by Info ($round)"
    [ "$wm_name" = none ] || expect_owned "$about" "$main" "About window shown by Info"
    [ $round = 1 ] && shot info
    [ "$wm_name" = none ] && { press "$about" Return; await_no_window_id "$about"; continue; }
    # A close on it acts as its OK: it goes, and the game and the day go on.
    request_close "$about"
    await_no_window_id "$about"
    running
done
shot day

if [ "$wm_name" = none ]; then press "$main" alt+s; else request_close "$main"; fi  # Stop
await_window "Sales Results"
results=$win
expect_centred "$results" "results window"
expect_no_actions "$results" "results window"
expect_states_undone "$results" "results window"
[ "$wm_name" = none ] || expect_owned "$results" "$main" "results window"

# Help over the modal results window: it takes keys, scrolls and closes.
press "$results" F1
await_window "Crustopolis Help"
help=$win
shot help
import -window "$help" "$work/help-top.png"
press "$help" End
wait_for "the help text to scroll" sh -c \
    "import -window $help $work/help-end.png && ! compare -metric AE $work/help-top.png $work/help-end.png null: 2>/dev/null"
press "$help" Escape
await_no_window "Crustopolis Help"
echo "ok: help over the results window scrolls and closes with Esc"

if [ "$wm_name" = none ]; then press "$results" Return; else request_close "$results"; fi
await_no_window "Sales Results"
running
# Idle now: a close on the main window is Exit.
if [ "$wm_name" = none ]; then press "$main" alt+x; else request_close "$main"; fi
wait_for "the game to end" sh -c "! kill -0 $game_pid"
wait "$game_pid" || fail "the game ended with status $?: $(cat "$work/game.log")"
echo "PASS: the game at home under $wm_name"
