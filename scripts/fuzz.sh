#!/bin/sh
# Fuzzes WAVE reading and conversion for a bounded time under AddressSanitizer and
# UndefinedBehaviorSanitizer, starting from the heads of the game's own clips.
# Usage: scripts/fuzz.sh [seconds]   (default 60, or $FUZZ_SECONDS)
# Exits non-zero if the build fails or the fuzzer finds a crash; the input that crashed it is
# left in build-fuzz/ as crash-<hash>.
set -eu

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
seconds="${1:-${FUZZ_SECONDS:-60}}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCRUSTOPOLIS_FUZZ=ON -DCRUSTOPOLIS_GUI=OFF >/dev/null
cmake --build "$build" --target fuzz_wave -j2

# Seeds: the first 2 KiB of each clip (a valid header and a clip cut short). The corpus the
# fuzzer grows is kept between runs.
seeds="$build/fuzz-seeds/wave"
corpus="$build/fuzz-corpus/wave"
rm -rf "$seeds"
mkdir -p "$seeds" "$corpus"
for clip in "$root"/assets/sounds/*.wav; do
    head -c 2048 "$clip" >"$seeds/$(basename "$clip")"
done

"$build/bin/fuzz_wave" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/" "$corpus" "$seeds"
