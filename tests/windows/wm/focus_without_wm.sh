#!/bin/sh
# With no window manager at all, the keyboard focus comes back to the window the player was in
# once help or the results window closes (the X server alone would give it to the root window).
# Every key goes to whichever window has the focus, as the player's would, and is seen to act.
# Usage: focus_without_wm.sh path/to/crustopolis
set -eu
. "$(dirname "$0")/desktop.sh"

game=$1
fail_context="no window manager" wm_name=none
XDG_RUNTIME_DIR=$work HOME=$work
export XDG_RUNTIME_DIR HOME
start_xvfb
"$game" >"$work/game.log" 2>&1 &
game_pid=$!

focused_on() { wait_for "the keyboard focus on $2" has_focus "$1"; }

await_window Crustopolis
focused_on "$win" "the About window"
xdotool key Return  # OK
await_no_window_id "$win"
await_window Crustopolis
main=$win
focused_on "$main" "the main window"
xdotool key alt+s  # Start
xdotool key alt+s  # Stop
await_window "Sales Results"
results=$win
focused_on "$results" "the results window"

xdotool key F1
await_window "Crustopolis Help"
focused_on "$win" "help"
xdotool key Escape
await_no_window "Crustopolis Help"
focused_on "$results" "the results window after help"
echo "ok: help closed, the results window has the keys again"

xdotool key space  # Return
await_no_window "Sales Results"
focused_on "$main" "the main window after the results"
xdotool key alt+e  # Exit
wait_for "the game to end by Exit" sh -c "! kill -0 $game_pid"
wait "$game_pid" || fail "the game ended with status $?: $(cat "$work/game.log")"
echo "PASS: the keys come back to the window the player was in, with no window manager"
