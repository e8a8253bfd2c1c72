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
QT_QPA_PLATFORM=wayland "$1" || { cat "$work/weston.log"; fail "the game test failed"; }
