#!/bin/sh
# Runs the Wayland game test inside a headless weston of its own.
# Usage: weston_game.sh path/to/wayland_game_test
set -eu
. "$(dirname "$0")/../../lib/harness.sh"
begin_work
fail_context=weston
HOME=$work
export HOME
start_weston
# Under the sanitizers: Mesa's EGL, which Qt's Wayland client starts for its buffers, loads a
# DRI driver that keeps memory to the end and is unloaded before the leak check; only a stack
# taken in full at the allocation names the EGL library it came through (tests/lsan.supp).
if [ -n "${ASAN_OPTIONS:-}" ]; then
    ASAN_OPTIONS=$ASAN_OPTIONS:fast_unwind_on_malloc=0
    export ASAN_OPTIONS
fi
QT_QPA_PLATFORM=wayland "$1" || { cat "$work/weston.log"; fail "the game test failed"; }
