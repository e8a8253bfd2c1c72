# Sourced by the tests that need a display of their own. start_private_xvfb starts an Xvfb in
# $work on a display number the server picks, so tests running side by side cannot collide, sets
# $xvfb to its process and exports DISPLAY. -noreset: otherwise the server resets when the last
# program leaves, and the next start can find no display.
start_private_xvfb() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    tries=0
    until [ -s "$work/display" ]; do
        tries=$((tries + 1))
        [ $tries -lt 100 ] && kill -0 $xvfb 2>/dev/null || { cat "$work/xvfb.log"; echo "FAIL: no Xvfb"; exit 1; }
        sleep 0.1
    done
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
}
