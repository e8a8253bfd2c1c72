#!/bin/sh
# A whole day by keyboard alone, watched through the accessibility bus: the real program under
# its own Xvfb, with its own session bus (which starts the AT-SPI bus on demand).
# Usage: accessible_day.sh path/to/crustopolis path/to/accessible_day.py
set -eu

game=$1 driver=$2
work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
tries=0
until [ -s "$work/display" ]; do
    tries=$((tries + 1))
    [ $tries -lt 100 ] && kill -0 $xvfb 2>/dev/null || { cat "$work/xvfb.log"; echo "FAIL: no Xvfb"; exit 1; }
    sleep 0.1
done
DISPLAY=":$(cat "$work/display")" HOME=$work XDG_RUNTIME_DIR=$work
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 QT_ACCESSIBILITY=1
export DISPLAY HOME XDG_RUNTIME_DIR QT_LINUX_ACCESSIBILITY_ALWAYS_ON NO_AT_BRIDGE QT_ACCESSIBILITY
# Debian's pyatspi lives in the system Python, whatever python3 is first on the PATH.
dbus-run-session -- /usr/bin/python3 "$driver" "$game"
