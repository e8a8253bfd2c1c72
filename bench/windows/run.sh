#!/bin/sh
# Window benchmarks in one run under Xvfb: start-up to first paint and peak memory of the game
# against the bare Qt program (alternating runs), the map's full repaint with 40 order cells,
# and the CPU share of a running day with the car driving. Prints medians.
# Usage: bench/windows/run.sh BUILD_DIR [RUNS] [PLAY_SECONDS]
set -eu

build=$(cd "${1:?usage: run.sh BUILD_DIR [RUNS] [PLAY_SECONDS]}" && pwd)
bin=$build/bin runs=${2:-11} seconds=${3:-60}
. "$(dirname "$0")/../../tests/lib/harness.sh"
begin_work
XDG_RUNTIME_DIR=$work
export XDG_RUNTIME_DIR
start_xvfb

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
measure() {  # program args...: one line "ms kb"
    start=$(date +%s%N)
    "$@" >"$work/out"
    paint=$(sed -n 's/^first_paint_ns //p' "$work/out")
    rss=$(sed -n 's/^peak_rss_kb //p' "$work/out")
    echo "$(((paint - start) / 1000)) $rss"
}
"$bin/bare_window" >/dev/null; "$bin/window_bench" startup >/dev/null  # warm the file cache
: >"$work/bare"; : >"$work/game"
i=0
while [ $i -lt "$runs" ]; do
    measure "$bin/bare_window" >>"$work/bare"
    measure "$bin/window_bench" startup >>"$work/game"
    i=$((i + 1))
done
bare_us=$(cut -d' ' -f1 "$work/bare" | median); game_us=$(cut -d' ' -f1 "$work/game" | median)
bare_kb=$(cut -d' ' -f2 "$work/bare" | median); game_kb=$(cut -d' ' -f2 "$work/game" | median)
echo "start-up to first paint (median of $runs): bare ${bare_us} us, game ${game_us} us," \
     "ratio $(echo "$game_us $bare_us" | awk '{ printf "%.2f", $1 / $2 }') (target <= 1.0)"
echo "peak resident memory (median of $runs): bare ${bare_kb} kB, game ${game_kb} kB," \
     "ratio $(echo "$game_kb $bare_kb" | awk '{ printf "%.2f", $1 / $2 }') (target <= 1.1)"
: >"$work/map"
for i in 1 2 3 4 5; do "$bin/window_bench" map | sed -n 's/^map_repaint_us //p' >>"$work/map"; done
echo "map repaint, 40 order cells, DPR 1 (median of 5 runs of 2001): $(median <"$work/map") us (target < 300 us)"
"$bin/window_bench" play "$seconds" >"$work/play"
echo "running day, car driving, ${seconds} s: $(sed -n 's/^cpu_percent //p' "$work/play") % of one core" \
     "($(sed -n 's/^units_driven //p' "$work/play") blocks driven; target < 1 %)"
