#!/bin/sh
# By hand, not in CTest: the keyboard-only day of accessible_day.py played while Orca listens,
# then what Orca said, from its own debug log. Needs the orca package (not a test dependency).
# Usage: orca_day.sh path/to/crustopolis [path/to/keep/orca-debug.log]
set -u

game=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib/harness.sh"
begin_work
log=${2:-$work/orca-debug.log}
start_xvfb
HOME=$work XDG_RUNTIME_DIR=$work QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export HOME XDG_RUNTIME_DIR QT_LINUX_ACCESSIBILITY_ALWAYS_ON
start_session_bus
orca --debug-file="$log" -u "$work/orca" >/dev/null 2>&1 &
sleep 8  # Orca starts, registers its listeners and says "Screen reader on"
/usr/bin/python3 "$here/accessible_day.py" "$game" >"$work/driver.log" 2>&1
status=$?
sleep 2
grep -E "^(ok|FAIL|PASS)" "$work/driver.log"
# Orca's lines read: SPEECH OUTPUT: 'what it said'{'established': False}; key echoes left out.
sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *{'established.*/\1/p" "$log" | grep -vE "^(tab|space|return|left alt|n|[0-9]) *$"
exit $status
