#!/bin/sh
# Runs server_bench on a sound server of its own (a null sink in the clips' format, suspended
# after a second without streams): quiet, then with a CPU load of two busy loops, then checks
# the sink suspends once the game is idle, and times the first play with no sound system at all.
# Usage: bench/sound/run_on_server.sh build/bin/server_bench [pulseaudio|pipewire] [RINGS] [IDLE_SECONDS]
set -eu

bench=$1 kind=${2:-pulseaudio} rings=${3:-20} idle=${4:-30}
. "$(dirname "$0")/../../tests/lib/harness.sh"
begin_work
HOME=$work XDG_RUNTIME_DIR=$work
export HOME XDG_RUNTIME_DIR
unset PULSE_SERVER PIPEWIRE_REMOTE SDL_AUDIODRIVER
ready() { wait_until 10 "the sound server" pactl info; }

case $kind in
pulseaudio)
    start_pulseaudio "$work/server.log" \
        -L "module-null-sink sink_name=speakers rate=22050 channels=1 format=s16le norewinds=1" \
        -L "module-native-protocol-unix auth-anonymous=1" -L "module-suspend-on-idle timeout=1"
    servers=$pulse
    ;;
pipewire)
    # PipeWire, its PulseAudio service and WirePlumber, which needs a session bus.
    start_session_bus
    pipewire >"$work/pw.log" 2>&1 & servers=$!
    sleep 0.5
    wireplumber >"$work/wp.log" 2>&1 & servers="$servers $!"
    pipewire-pulse >"$work/pp.log" 2>&1 & servers="$servers $!"
    ready
    pactl load-module module-null-sink sink_name=speakers rate=22050 channels=1 >/dev/null
    sleep 1
    pactl set-default-sink speakers
    ;;
*) echo "unknown server $kind"; exit 2 ;;
esac

echo "== $kind, quiet machine (load average: $(cut -d' ' -f1 /proc/loadavg))"
SERVER_PIDS=$servers "$bench" "$rings" "$idle"
printf 'sink after the idle time: '; pactl list short sinks | grep speakers | awk '{print $NF}'

echo "== $kind, with two busy loops on the two cores"
loads=""
for i in 1 2; do sh -c 'while :; do :; done' & loads="$loads $!"; done
SERVER_PIDS=$servers "$bench" "$rings" 1
stop $loads

echo "== no sound system at all"
env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$work/none" PULSE_SERVER="unix:$work/none" \
    PIPEWIRE_REMOTE=none "$bench" 0 0
