#!/bin/sh
# The real program on a virtual X display: the About window comes up first, centred, in its
# colours. Without any display the program says so in one line and fails without aborting.
# Usage: about_on_screen.sh path/to/crustopolis
set -eu

game=$1
. "$(dirname "$0")/../lib/harness.sh"
begin_work

status=0
env -i PATH="$PATH" HOME="$work" "$game" >"$work/out" 2>&1 || status=$?
[ $status -eq 1 ] || fail "with no display the exit status is $status, not 1"
[ "$(wc -l <"$work/out")" -eq 1 ] || fail "with no display it printed: $(cat "$work/out")"
grep -q '^crustopolis: no display found' "$work/out" || fail "unexpected message: $(cat "$work/out")"

start_xvfb
HOME=$work XDG_RUNTIME_DIR=$work
export HOME XDG_RUNTIME_DIR

"$game" &
pid=$!
# The window is named when it is created, before it is placed and shown: wait until it is viewable.
wait_until 10 "a viewable Crustopolis window" \
    sh -c "xwininfo -name Crustopolis >'$work/info' && grep -q 'Map State: IsViewable' '$work/info'"
sleep 1  # let the first paint land
import -window root "$work/shot.png"

left=$(sed -n 's/.*Absolute upper-left X: *//p' "$work/info")
top=$(sed -n 's/.*Absolute upper-left Y: *//p' "$work/info")
size=$(sed -n 's/.*Width: *//p' "$work/info")x$(sed -n 's/.*Height: *//p' "$work/info")
[ "$size" = 469x239 ] || fail "About window is $size, not 469x239"
# Centred on 1024 x 768: 277.5 and 264.5, halves going to the even neighbour.
[ "$left,$top" = 278,264 ] || fail "About window at $left,$top, not centred at 278,264"

pixel() { convert "$work/shot.png" -format "%[hex:p{$((left + $1)),$((top + $2))}]" info: | cut -c1-6; }
expect() {
    got=$(pixel "$1" "$2")
    [ "$got" = "$3" ] || fail "pixel $1,$2 of the About window is #$got, not #$3 ($4)"
}
expect 200 225 FFFF80 "background below the panel"
expect 464 236 FFFF80 "background, bottom-right corner"
expect 205 145 0000C0 "the about text's dark blue panel"
expect 455 20 0000C0 "the panel, top right"
echo "PASS: About window centred in its colours; no display handled"
