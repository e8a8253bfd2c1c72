#!/bin/sh
# Runs server_bench on a sound server of its own (a null sink in the clips' format, suspended
# after a second without streams): quiet, then with a CPU load of two busy loops, then checks
# the sink suspends once the game is idle, and times the first play with no sound system at all.
# Usage: bench/sound/run_on_server.sh build/bin/server_bench [pulseaudio|pulseaudio-stock|pipewire|pipewire-native]
#            [RINGS] [IDLE_SECONDS]
# pulseaudio: a null sink in the clips' format that never rewinds; pulseaudio-stock: Debian's own
# configuration (/etc/pulse/default.pa), whose sink on a machine without sound cards is its
# "always" null sink at 44100 Hz stereo; pipewire: through pipewire-pulse; pipewire-native: SDL's
# own PipeWire driver. PipeWire's graph runs at RATE (default 48000; 22050 or 44100 to try others).
set -eu

bench=$1 kind=${2:-pulseaudio} rings=${3:-20} idle=${4:-30}
. "$(dirname "$0")/../../tests/lib/harness.sh"
begin_work
HOME=$work XDG_RUNTIME_DIR=$work
export HOME XDG_RUNTIME_DIR
start_sound_server "$kind"
servers=$sound_servers

echo "== $kind, quiet machine (load average: $(cut -d' ' -f1 /proc/loadavg))"
SERVER_PIDS=$servers "$bench" "$rings" "$idle"
printf 'sink after the idle time: '; pactl list short sinks | grep speakers | awk '{print $NF}'

echo "== $kind, with two busy loops on the two cores"
loads=""
for i in 1 2; do sh -c 'while :; do :; done' & loads="$loads $!"; done
SERVER_PIDS=$servers "$bench" "$rings" 1
# The server's own players under the same load, for comparison.
others=paplay
case $kind in pipewire*) others="paplay pw-play" ;; esac
for other in $others; do
    echo "== $kind, two busy loops, rings played by $other"
    RING_COMMAND=$other SERVER_PIDS=$servers "$bench" "$rings" 0 | grep -E '^(rings|holes)'
done
stop $loads

echo "== the server killed during a ring"
SERVER_PIDS=$servers "$bench" kill
wait $servers 2>/dev/null || true

echo "== no sound system at all"
env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work/none" PULSE_SERVER="unix:$work/none" \
    PIPEWIRE_REMOTE=none "$bench" 0 0
