#!/bin/sh
# --fullscreen under a real window manager: a backdrop covers the whole screen, the About window
# and then the main window stand centred on it, in front, and with --kiosk a close request on the
# backdrop or on the About window at start-up ends nothing.
# Usage: full_screen.sh path/to/crustopolis WM
set -eu
. "$(dirname "$0")/desktop.sh"

game=$1
start_desktop "$2"
# In front of the backdrop: the pixel at the screen's centre is the window's, not black. A
# compositing window manager shows a window only once it has drawn, which on a busy machine
# may take a while after it is placed.
centre_colour() { import -window root -crop 1x1+$((screen_w / 2))+$((screen_h / 2)) -depth 8 txt:- | sed -n 2p | grep -o '#[0-9A-F]\{6\}'; }
in_front() { [ "$(centre_colour)" != "#000000" ]; }
"$game" --fullscreen --kiosk >"$work/game.log" 2>&1 &
game_pid=$!
fail_logs="$work/game.log $work/wm.log"
# On a failure: every window of the game's title, mapped or not, as the X server and the window
# manager see it, and their stacking; and whether raising the window from outside brings it in
# front (a window stacked wrongly, not one that has not drawn).
on_fail() {
    for w in $(xdotool search --name '^Crustopolis$' 2>/dev/null); do
        echo "-- window $w: $(xwininfo -id "$w" 2>&1 | grep -E 'Map State|Width|Height|Absolute|rror' | tr -s ' ' | tr '\n' ';')"
        echo "   $(xprop -id "$w" WM_STATE _NET_WM_STATE WM_NORMAL_HINTS 2>&1 | tr -s ' ' | tr '\n' ';')"
    done
    echo "-- stacking (bottom to top): $(xprop -root _NET_CLIENT_LIST_STACKING 2>&1 | sed 's/.*# //'); active: $(xprop -root _NET_ACTIVE_WINDOW 2>&1 | sed 's/.*# //')"
    echo "-- frames (bottom to top): $(xwininfo -root -children 2>&1 | grep -E '^ +0x' | awk '{print $1}' | tr '\n' ' ')"
    echo "-- the screen's centre: $(centre_colour 2>&1)"
    [ -n "${win:-}" ] && xdotool windowraise "$win" 2>/dev/null && sleep 1 && echo "-- the centre after raising $win from outside: $(centre_colour 2>&1)"
    kill -0 "$game_pid" 2>/dev/null && echo "-- the game is running" || echo "-- the game has exited"
    kill -0 "${wm:-0}" 2>/dev/null && echo "-- the window manager is running" || echo "-- the window manager has exited"
}
# The backdrop: the window of the game's title that is in the full-screen state, screen-sized.
backdrop=
wait_for "a full-screen backdrop" sh -c "
    for w in \$(xdotool search --onlyvisible --name '^Crustopolis\$'); do
        xprop -id \$w _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || continue
        xwininfo -id \$w | grep -q 'Width: $screen_w\$' && xwininfo -id \$w | grep -q 'Height: $screen_h\$' && echo \$w >'$work/backdrop' && exit 0
    done; exit 1"
backdrop=$(cat "$work/backdrop")
window_not_backdrop() {
    wait_for "a game window on the backdrop" sh -c "xdotool search --onlyvisible --name '^Crustopolis\$' | grep -vx '$backdrop' | head -n 1 >'$work/found' && [ -s '$work/found' ]"
    win=$(cat "$work/found")
}
window_not_backdrop
expect_centred "$win" "the About window"
wait_for "the About window in front of the backdrop (black at the screen's centre)" in_front
request_close "$backdrop"
request_close "$win"
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "closing the backdrop or the About window ended the locked game"
xwininfo -id "$win" | grep -q IsViewable || fail "closing the About window at start-up took it away under the lock"
press "$win" Return
await_no_window_id "$win"
window_not_backdrop
expect_centred "$win" "the main window"
wait_for "the main window in front of the backdrop (black at the screen's centre)" in_front
echo "PASS: full screen under $fail_context: the backdrop fills ${screen_w}x$screen_h, the windows centred in front of it"
