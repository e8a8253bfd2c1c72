#!/bin/sh
# CPU of the real game and of its PulseAudio server over IDLE seconds while the day is paused
# after a ring, on a server and a virtual display of its own; and whether the sink suspends.
# Usage: bench/sound/game_idle.sh build/bin/crustopolis [IDLE_SECONDS]
set -eu

game=$1 idle=${2:-30}
. "$(dirname "$0")/../../tests/lib/harness.sh"
begin_work
HOME=$work XDG_RUNTIME_DIR=$work
export HOME XDG_RUNTIME_DIR
unset PULSE_SERVER PIPEWIRE_REMOTE SDL_AUDIODRIVER
need() { tenths=$1; shift; wait_until $((tenths / 10)) "$*" "$@"; }  # up to $1 tenths of a second
cpu() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }  # utime + stime, in ticks

start_pulseaudio "$work/server.log" \
    -L "module-null-sink sink_name=speakers rate=22050 channels=1 format=s16le" \
    -L "module-native-protocol-unix auth-anonymous=1" -L "module-suspend-on-idle timeout=1"
server=$pulse
start_xvfb
"$game" >/dev/null 2>&1 &
pid=$!
need 100 sh -c 'xdotool getwindowfocus getwindowname | grep -q ^Crustopolis'
xdotool key Return
need 100 sh -c 'xwininfo -root -tree | grep -q "\"Crustopolis\".* 641x415"'
need 100 sh -c 'xdotool getwindowfocus getwindowname | grep -q ^Crustopolis'
xdotool key alt+s
need 100 sh -c 'pactl list sink-inputs | grep -q "media.name = \"Telephone\""'
xdotool key alt+p
need 100 sh -c '[ -z "$(pactl list short sink-inputs)" ]'
need 100 sh -c 'pactl list short sinks | grep -q SUSPENDED'
g0=$(cpu $pid) s0=$(cpu $server)
sleep "$idle"
g1=$(cpu $pid) s1=$(cpu $server)
hz=$(getconf CLK_TCK)
awk -v g=$((g1 - g0)) -v s=$((s1 - s0)) -v hz="$hz" -v t="$idle" \
    'BEGIN { printf "paused after a ring, %d s: game %.2f %% of a core, server %.2f %%\n", t, g * 100 / hz / t, s * 100 / hz / t }'
echo "sink: $(pactl list short sinks | awk '{print $NF}'); streams: $(pactl list short sink-inputs | wc -l)"
