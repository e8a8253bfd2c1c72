#!/bin/sh
# The player's rings on a sound server of the kind named (see start_sound_server in the harness):
# rings heard without holes, each waiting play held until its ring has been heard.
# Usage: rings_on_server.sh KIND path/to/rings_on_server path/to/phone.wav
set -eu

kind=$1 rings=$2 clip=$3
. "$(dirname "$0")/../../lib/harness.sh"
begin_work
HOME=$work XDG_RUNTIME_DIR=$work
export HOME XDG_RUNTIME_DIR
start_sound_server "$kind"
# Our own sink takes the clips' format unchanged: rings sample for sample. The player keeps 186 ms
# ahead on PulseAudio, which covers this machine's stalls under two busy loops; Debian's own
# configuration resamples, and its sink rewinds. PipeWire runs every stream's part of each cycle in
# its client's process, and a client late to its cycle leaves a hole: on a loaded machine its own
# pw-play leaves them too (see bench/sound/README.md). Under a heavier load still, any server can
# leave one. So: five whole rings within fifteen on PulseAudio, three on PipeWire. A player that
# leaves holes of its own leaves them in every ring.
case $kind in
pulseaudio) "$rings" "$clip" 5 15 --whole ;;
pulseaudio-stock) "$rings" "$clip" 5 15 ;;
pipewire|pipewire-native) "$rings" "$clip" 3 15 --pipewire ;;
esac || { echo "--- server log"; tail -n 20 "$work/server.log"; exit 1; }
