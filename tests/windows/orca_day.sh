#!/bin/sh
# By hand, not in CTest: the keyboard-only day of accessible_day.py played while Orca listens,
# then what Orca said, from its own debug log. Needs the orca package (not a test dependency).
# Usage: orca_day.sh path/to/crustopolis [path/to/keep/orca-debug.log]
set -u

game=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
log=${2:-$work/orca-debug.log}
xvfb=""
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
. "$here/../lib/private_xvfb.sh"
start_private_xvfb
HOME=$work XDG_RUNTIME_DIR=$work QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export HOME XDG_RUNTIME_DIR QT_LINUX_ACCESSIBILITY_ALWAYS_ON
dbus-run-session -- sh -c '
    orca --debug-file="$1" -u "$2/orca" >/dev/null 2>&1 &
    orca=$!
    sleep 8  # Orca starts, registers its listeners and says "Screen reader on"
    /usr/bin/python3 "$3/accessible_day.py" "$4" >"$2/driver.log" 2>&1
    status=$?
    sleep 2
    kill $orca
    grep -E "^(ok|FAIL|PASS)" "$2/driver.log"
    exit $status
' sh "$log" "$work" "$here" "$game"
status=$?
# Orca's lines read: SPEECH OUTPUT: 'what it said'{'established': False}; key echoes left out.
sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *{'established.*/\1/p" "$log" | grep -vE "^(tab|space|return|left alt|n|[0-9]) *$"
exit $status
