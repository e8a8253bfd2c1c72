#!/bin/sh
# Ctrl+M holds while the sound server comes back: the player muted at moments from the first
# ring after the server's restart on, the server gone while idle, while a ring came, or during one
# (see mute_on_return.cpp), on our own PulseAudio server.
# Usage: mute_on_return.sh path/to/mute_on_return path/to/phone.wav
set -eu

program=$1 clip=$2
. "$(dirname "$0")/../../lib/harness.sh"
begin_work
HOME=$work XDG_RUNTIME_DIR=$work
export HOME XDG_RUNTIME_DIR
unset PULSE_SERVER PIPEWIRE_REMOTE SDL_AUDIODRIVER
# The player's own program starts the server again between its rounds, with what is written
# here: our null sink in the clips' format, a socket, and a sink that suspends when idle.
cat >"$work/restart" <<END
#!/bin/sh
[ -s "$work/server.pid" ] && kill -9 \$(cat "$work/server.pid") 2>/dev/null
while [ -s "$work/server.pid" ] && kill -0 \$(cat "$work/server.pid") 2>/dev/null; do sleep 0.05; done
[ "\${1:-}" = down ] && { : >"$work/server.pid"; exit 0; }
pulseaudio --daemonize=no -n --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \\
    -L "module-null-sink sink_name=speakers rate=22050 channels=1 format=s16le norewinds=1" \\
    -L "module-native-protocol-unix auth-anonymous=1" -L "module-suspend-on-idle timeout=1" \\
    >>"$work/server.log" 2>&1 &
echo \$! >"$work/server.pid"
i=0
until pactl info >/dev/null 2>&1; do
    i=\$((i + 1)); [ \$i -lt 100 ] || exit 1
    sleep 0.1
done
END
chmod +x "$work/restart"
"$work/restart" || { tail -n 20 "$work/server.log"; fail "the sound server did not start"; }
# From the start of the ring to well after it plays: the search for the new server, the
# stream's opening, its first buffers, the ring itself; then from the moment the stream is
# seen on the server again.
"$program" "$clip" "$work/restart" idle:0 idle:5 idle:15 idle:30 idle:60 idle:100 idle:160 idle:300 idle:900 \
    down:0 down:30 down:100 during:0 during:30 during:100 \
    idle:+0 idle:+20 idle:+100 down:+0 during:+0 ||
    { echo "--- server log"; tail -n 20 "$work/server.log"; exit 1; }
