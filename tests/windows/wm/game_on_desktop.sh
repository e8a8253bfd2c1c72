#!/bin/sh
# The game under a real window manager, one day through: every window offers no forbidden action
# and comes back from any state the window manager puts on it, is centred by its outer frame
# (also each time Info shows the About window again), is owned by the main window where it should
# be, moves by its title bar, and close requests sent as a taskbar sends them do the window's own
# way out. Help opened over the results window takes keys, scrolls, comes to the front on F1,
# reopens where it was left and closes with Esc or Ctrl+W. The window the player was in is active
# again after a restore from minimise and after help or the results close.
# Usage: game_on_desktop.sh path/to/crustopolis WM [SCALE]
# WM: openbox, metacity, xfwm4, icewm, mutter, marco, kwin_x11, or mutter_wayland and kwin_wayland
# (GNOME and KDE on Wayland, where the game runs through Xwayland).
set -eu
. "$(dirname "$0")/desktop.sh"

game=$1
start_desktop "$2" "${3:-1}"
"$game" >"$work/game.log" 2>&1 &
game_pid=$!
running() { kill -0 "$game_pid" 2>/dev/null || fail "the game has ended: $(cat "$work/game.log")"; }
# Any failure tells whether the game is still there, and ends with its log and the window manager's.
on_fail() { kill -0 "$game_pid" 2>/dev/null || echo "-- the game has ended"; }
fail_logs="$work/game.log $work/wm.log"

await_window Crustopolis
about=$win
expect_centred "$about" "About window at start-up"
expect_no_actions "$about" "About window"
shot about

press "$about" Return
await_no_window_id "$about"
await_window Crustopolis
main=$win
expect_centred "$main" "main window"
expect_unnumbered "$main"
expect_no_actions "$main" "main window"
expect_states_undone "$main" "main window"

# The day starts on Alt+S: the button then reads Pause, and the clock moves.
# A window being given back its state may refuse a read of its pixels for a moment (mutter).
[ "$wm_name" = kwin_wayland ] || within 50 timeout 20 import -window "$main" "$work/idle.png" ||
    fail "the main window's pixels could not be read"
press "$main" alt+s  # Start
if [ "$wm_name" != kwin_wayland ]; then
    sleep 0.3  # past the pressed look
    within 50 sh -c "timeout 20 import -window $main $work/started.png &&
        ! compare -metric AE $work/idle.png $work/started.png null: 2>/dev/null" ||
        fail "the day did not start on Alt+S: the main window looks as it did"
fi
expect_drag_moves "$main" "main window"
for round in 1 2; do
    press "$main" alt+i  # Info
    wait_for "the About window over the main window" sh -c "xwininfo -id $about | grep -q IsViewable"
    expect_centred "$about" "About window shown by Info ($round)"
    expect_owned "$about" "$main" "About window shown by Info"
    expect_unnumbered "$about" "$main"
    [ $round = 1 ] && shot info
    # A close on it acts as its OK: it goes, and the game and the day go on.
    request_close "$about"
    await_no_window_id "$about"
    running
done
shot day

request_close "$main"  # as Stop
await_window "Sales Results"
results=$win
expect_centred "$results" "results window"
expect_no_actions "$results" "results window"
expect_states_undone "$results" "results window"
expect_owned "$results" "$main" "results window"

# Help over the modal results window: it takes keys, scrolls and closes.
press "$results" F1
await_window "Crustopolis Help"
help=$win
expect_on_screen "$help" "help viewer"
shot help
within 50 timeout 20 import -window "$help" "$work/help-top.png" || fail "the help's pixels could not be read"
press "$help" End
wait_for "the help text to scroll" sh -c \
    "timeout 20 import -window $help $work/help-end.png && ! compare -metric AE $work/help-top.png $work/help-end.png null: 2>/dev/null"
# Behind the results window, F1 brings it back to the front and gives it the keys.
timeout 5 xdotool windowactivate --sync "$results" || xdotool windowfocus "$results"
press "$results" F1
wait_for "help to be the active window" sh -c "[ \$(xdotool getactivewindow) = $help ]"
echo "ok: F1 raises and activates the open help viewer"
# It stays where the player puts it for the rest of the session.
expect_drag_moves "$help" "help viewer"
place=$(outer_geometry "$help")
press "$help" Escape
await_no_window "Crustopolis Help"
wait_for "the results window to be active again after help" is_active "$results"
echo "ok: help over the results window scrolls and closes with Esc, and the results window is active again"
press "$results" F1
await_window "Crustopolis Help"
await_frame "$win"
[ "$(outer_geometry "$win")" = "$place" ] || fail "help opened again at $(outer_geometry "$win"), not where it was left ($place)"
press "$win" ctrl+w
await_no_window "Crustopolis Help"
echo "ok: help opens again where it was left, and Ctrl+W closes it"

request_close "$results"  # as Return
await_no_window "Sales Results"
running
wait_for "the main window to be active again after the results" is_active "$main"
echo "ok: the main window is active again after the results"
# Idle now: a close on the main window is Exit.
request_close "$main"
wait_for "the game to end" sh -c "! kill -0 $game_pid"
wait "$game_pid" || fail "the game ended with status $?: $(cat "$work/game.log")"
echo "PASS: the game at home under $wm_name"
