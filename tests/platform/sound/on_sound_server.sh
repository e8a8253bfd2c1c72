#!/bin/sh
# The real game on a real PulseAudio server of its own (a null sink, recorded through its
# monitor) and a virtual X display: the telephone at Start is heard sample for sample under the
# game's name, icon and role; paused, the game holds no stream and the sink suspends; after the
# server is killed and started again, the next ring is heard; after another restart, Ctrl+M the
# moment the stream is back silences every sound after it.
# Usage: on_sound_server.sh path/to/crustopolis path/to/heard path/to/menu-entry.desktop
set -eu

game=$1 heard=$2 desktop=$3
clips=$(dirname "$game")
. "$(dirname "$0")/../../lib/harness.sh"
begin_work
recorder=""
fail() {
    echo "FAIL: $*"
    echo "--- sound server log"; tail -n 20 "$work/server.log" 2>/dev/null || true
    echo "--- game output"; cat "$work/game.log" 2>/dev/null || true
    exit 1
}

# Everything of ours lives in $work: the server's socket, its state, the display's number.
HOME=$work XDG_RUNTIME_DIR=$work
export HOME XDG_RUNTIME_DIR
unset PULSE_SERVER PIPEWIRE_REMOTE PULSE_PROP PIPEWIRE_PROPS SDL_AUDIODRIVER
mkdir -p "$work/pulse"
# A session bus as on a desktop: SDL's audio and Qt's accessibility look for one.
start_session_bus

# A sink in the clips' own format, so what the game plays reaches the monitor unchanged, and
# suspended after a second without streams, as a desktop's sound card would be. -n: no
# configuration but ours. CI runs as root, which PulseAudio warns about and allows. At level
# info the server logs every stream it creates with all its properties: a ring lasts under
# two seconds, which a busy machine can let slip between two looks at the server's streams,
# but never out of its log.
start_server() {
    start_pulseaudio "$work/server.log" --disallow-module-loading --log-level=info \
        -L "module-null-sink sink_name=speakers rate=22050 channels=1 format=s16le norewinds=1" \
        -L "module-native-protocol-unix auth-anonymous=1" \
        -L "module-suspend-on-idle timeout=1"
    server=$pulse
}
record() {  # into file $1
    parec -d speakers.monitor --raw --format=s16le --rate=22050 --channels=1 --latency-msec=20 >"$1" &
    recorder=$!
    # The monitor's first moments come late and in a rush: start listening once a second is in.
    within 100 sh -c "[ \$(stat -c %s '$1') -ge 44100 ]" || fail "parec records nothing"
}
stop_recording() {
    stop "$recorder"
    recorder=""
}
# The server log's length now, and what it has logged since such a mark.
mark() { wc -l <"$work/server.log"; }
logged_since() { tail -n "+$(($1 + 1))" "$work/server.log"; }
created_since() { logged_since "$1" | grep -q "Created input [0-9]* \"$2"; }  # $2 "": any
# The properties of the first stream named $2 that the server created after mark $1.
properties_since() {
    logged_since "$1" | awk -v name="\"$2\"" '
        found && /sink-input\.c:     / { print; next }
        found && /sink-input\.c: / { exit }
        /Created input/ && index($0, name) { found = 1 }'
}
no_stream() { [ -z "$(pactl list short sink-inputs)" ]; }
suspended() { pactl list short sinks | grep -q SUSPENDED; }

start_server

start_xvfb

"$game" >"$work/game.log" 2>&1 &
pid=$!
within 100 xwininfo -name Crustopolis || fail "no Crustopolis window"
# Looking for a device opens one for a moment; it must be gone before anything plays.
within 100 no_stream || fail "the game holds a stream before any sound"

started=$(mark)
record "$work/first.raw"
within 100 sh -c 'xdotool getwindowfocus getwindowname | grep -q ^Crustopolis' || fail "the About window has no focus"
xdotool key Return  # the About window's OK, which has the focus
# The main window (641 x 415) is built by that OK.
within 100 sh -c 'xwininfo -root -tree | grep -q "\"Crustopolis\".* 641x415"' || fail "no main window after OK"
within 100 sh -c 'xdotool getwindowfocus getwindowname | grep -q ^Crustopolis' || fail "the main window has no focus"
xdotool key alt+s  # Start: the first call comes within five seconds and rings
within 300 created_since "$started" 'Telephone"' || fail "no telephone stream within 30 s of Start"
properties_since "$started" Telephone >"$work/stream.txt"
xdotool key alt+p  # Pause, taken once the ring has ended

icon=$(sed -n 's/^Icon=//p' "$desktop")
for property in 'application.name = "Crustopolis"' "application.icon_name = \"$icon\"" \
                'media.name = "Telephone"' 'media.role = "game"'; do
    grep -qF "$property" "$work/stream.txt" || { cat "$work/stream.txt"; fail "the stream lacks $property"; }
done

within 60 no_stream || fail "paused, the game still holds a stream"
stop_recording
"$heard" "$work/first.raw" "$clips/phone.wav" || fail "the telephone was not heard as the clip holds it"
within 50 suspended || { pactl list sinks; fail "paused, the sink did not suspend"; }
paused=$(mark)
sleep 1
! created_since "$paused" "" && suspended || fail "paused, the game opened a stream again"

# The server dies and comes back (an update, a crash): the next ring is heard without help.
kill -9 "$server"; wait "$server" 2>/dev/null || true
restarted=$(mark)
start_server
record "$work/after-restart.raw"
xdotool key alt+r  # Restart after the pause: calls come again, within 22.5 s
within 400 created_since "$restarted" 'Telephone"' || fail "no telephone after the server came back"
within 60 no_stream || fail "after the ring the game still holds a stream"
stop_recording
"$heard" "$work/after-restart.raw" "$clips/phone.wav" || fail "after the restart the telephone was not heard whole"

# Paused, the server comes back once more, and Ctrl+M goes the moment the game's stream is
# back: that ring's stream goes, and no later ring opens one or is heard. Calls come at most
# 20 s apart (8 game minutes), so the 23 s listened to hold at least one muted ring.
xdotool key alt+p  # taken once a ring playing now has ended
within 60 no_stream || fail "paused, the game still holds a stream"
kill -9 "$server"; wait "$server" 2>/dev/null || true
start_server
xdotool key alt+r
stream_back() {  # as soon as it shows: no pause between the looks
    local until=$(($(date +%s) + 30))
    until [ -n "$(pactl list short sink-inputs 2>/dev/null)" ]; do [ "$(date +%s)" -lt "$until" ] || return 1; done
}
stream_back || fail "no stream within 30 s of Restart after the server came back"
xdotool key ctrl+m
within 50 no_stream || fail "muted as its stream came back, the ring still holds it"
muted=$(mark)
record "$work/muted-return.raw"
sleep 23
! created_since "$muted" "" || { logged_since "$muted"; fail "muted as the server came back, a later ring opened a stream"; }
stop_recording
"$heard" "$work/muted-return.raw" --silent || fail "muted as the server came back, a later ring was heard"

# Still muted, Stop's fanfare opens no stream and nothing is heard.
record "$work/muted.raw"
muted=$(mark)
xdotool key alt+s  # Stop: the fanfare, and the results window
within 100 xwininfo -name "Sales Results" || fail "no results window after Stop"
sleep 2.5  # the fanfare's length and more
! created_since "$muted" "" || { logged_since "$muted"; fail "muted, the fanfare opened a stream"; }
stop_recording
"$heard" "$work/muted.raw" --silent || fail "muted, something was heard"

kill "$pid"
echo "PASS: heard on PulseAudio by name, idle when paused, back after a restart, silent when muted as it comes back"
