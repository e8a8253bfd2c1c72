#!/bin/sh
# Runs the Wayland game test inside a headless weston of its own.
# Usage: weston_game.sh path/to/wayland_game_test
set -eu
. "$(dirname "$0")/desktop.sh"
wm_name=weston

export XDG_RUNTIME_DIR="$work" HOME="$work"
chmod 700 "$work"
weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 --width=1024 --height=768 \
    --no-config >"$work/weston.log" 2>&1 &
pids="$! $pids"
wait_for "weston to start" test -S "$work/wayland-test"
WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland "$1" || { cat "$work/weston.log"; fail "the game test failed"; }
