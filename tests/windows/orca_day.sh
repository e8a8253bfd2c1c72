#!/bin/sh
# A brisk keyboard day with Orca listening, and what was heard: the real program under openbox on
# its own Xvfb and session bus, Orca 43 speaking through speech-dispatcher (espeak-ng on a silent
# PulseAudio sink, speech-dispatcher logging every message's fate), the desktop's screen reader
# switched on as a desktop does (org.a11y.Status.ScreenReaderEnabled). The driver presses a key
# every 0.4 s; every announcement the game sent must have been spoken whole (its END reported).
# Usage: orca_day.sh path/to/crustopolis [seconds of play, 60] [folder to keep the logs in]
set -eu

game=$1 seconds=${2:-60} keep=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib/harness.sh"
begin_work
start_xvfb
HOME=$work XDG_RUNTIME_DIR=$work QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export HOME XDG_RUNTIME_DIR QT_LINUX_ACCESSIBILITY_ALWAYS_ON
start_window_manager openbox
# speech-dispatcher needs somewhere to play to: without it espeak-ng blocks, and Orca with it.
start_pulseaudio "$work/pulse.log" -L "module-null-sink sink_name=speakers" \
    -L "module-native-protocol-unix auth-anonymous=1"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$work/speechd"
sed -e 's/^LogLevel .*/LogLevel 5/' -e "s|^LogDir .*|LogDir \"$work/speechd\"|" \
    /etc/speech-dispatcher/speechd.conf >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
# The screen reader is on, as the desktop's accessibility settings say when the player turns it on.
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.freedesktop.DBus.Properties.Set org.a11y.Status ScreenReaderEnabled '<true>' >/dev/null
orca --debug-file="$work/orca-debug.log" -u "$work/orca" >"$work/orca.log" 2>&1 &
sleep 8  # Orca starts, registers its listeners and says "Screen reader on"
status=0
/usr/bin/python3 "$here/orca_day.py" "$game" "$seconds" "$work/sent.json" "$work/speechd/speech-dispatcher.log" \
    >"$work/driver.log" 2>&1 || status=$?
sleep 2
cat "$work/driver.log"
/usr/bin/python3 "$here/heard_announcements.py" "$work/speechd/speech-dispatcher.log" "$work/sent.json" || status=1
if [ -n "$keep" ]; then mkdir -p "$keep" && cp -r "$work/speechd" "$work/orca-debug.log" "$work/sent.json" "$keep/"; fi
exit $status
