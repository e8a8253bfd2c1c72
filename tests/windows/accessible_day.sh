#!/bin/sh
# A whole day by keyboard alone, watched through the accessibility bus: the real program under
# its own Xvfb, with its own session bus (which starts the AT-SPI bus on demand). The help
# viewer is watched the same way.
# Usage: accessible_day.sh path/to/crustopolis path/to/driver.py (accessible_day.py, accessible_help.py)
set -eu

game=$1 driver=$2
. "$(dirname "$0")/../lib/harness.sh"
begin_work
start_xvfb
HOME=$work XDG_RUNTIME_DIR=$work
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0 QT_ACCESSIBILITY=1
export HOME XDG_RUNTIME_DIR QT_LINUX_ACCESSIBILITY_ALWAYS_ON NO_AT_BRIDGE QT_ACCESSIBILITY
# The session bus starts the accessibility bus on demand.
start_session_bus
# Debian's pyatspi lives in the system Python, whatever python3 is first on the PATH.
/usr/bin/python3 "$driver" "$game"
