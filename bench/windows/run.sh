#!/bin/sh
# Window benchmarks in one run under Xvfb: start-up of the real game (`crustopolis`) against a
# bare Qt program to the first frame that reaches the X server, and the peak resident memory at
# that frame, each run on a session bus of its own, with and without an accessibility bus already
# running, the programs alternating; then the map's full repaint with 40 order cells, and the CPU
# share of a running day with the car driving. Prints medians with min-max, the date and the load.
# Usage: bench/windows/run.sh BUILD_DIR [RUNS] [PLAY_SECONDS] [BEFORE]
# BEFORE: another build's crustopolis, timed in the same alternation (a change's before and after).
# BENCH_CORES (a taskset list, "12-14"): everything runs on those cores, the X server included, away
# from the machine's other work.
set -eu

if [ -n "${BENCH_CORES:-}" ] && [ -z "${BENCH_PINNED:-}" ]; then
    BENCH_PINNED=$BENCH_CORES exec taskset -c "$BENCH_CORES" "$0" "$@"
fi
usage="usage: run.sh BUILD_DIR [RUNS] [PLAY_SECONDS] [BEFORE]"
build=$(cd "${1:?$usage}" && pwd)
bin=$build/bin runs=${2:-41} seconds=${3:-60} before=${4:-}
[ -z "$before" ] || before=$(cd "$(dirname "$before")" && pwd)/$(basename "$before")
for program in "$bin/first_frame" "$bin/bare_window" "$bin/crustopolis" "$bin/window_bench" $before; do
    [ -x "$program" ] || { echo "no $program (first_frame needs libxcb-damage0-dev)" >&2; exit 2; }
done
. "$(dirname "$0")/../../tests/lib/harness.sh"
begin_work
HOME=$work XDG_RUNTIME_DIR=$work
export HOME XDG_RUNTIME_DIR
start_xvfb

echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores${BENCH_PINNED:+ (pinned: $BENCH_PINNED)}; load average at the start:$(uptime | sed 's/.*load average://')"

# One program's start, on a session bus of its own, with (a11y) or without (plain) the
# accessibility bus already running on it: "us kB" into $work/NAME.CONDITION. Everything the
# bus starts carries the round's mark and ends with the round.
round=0
measure() {  # NAME CONDITION PROGRAM
    round=$((round + 1))
    BENCH_ROUND=$round
    export BENCH_ROUND
    rm -f "$work/bus"  # the last round's address
    start_session_bus
    # As a desktop session does: what the bus starts on demand finds the bus and the display.
    dbus-update-activation-environment DBUS_SESSION_BUS_ADDRESS DISPLAY XDG_RUNTIME_DIR HOME
    if [ "$2" = a11y ]; then
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
            fail "no accessibility bus"
    fi
    "$bin/first_frame" "$3" >"$work/out" 2>"$work/err" || fail "no first frame from $3"
    echo "$(sed -n 's/^first_frame_us //p' "$work/out") $(sed -n 's/^peak_rss_kb //p' "$work/out")" >>"$work/$1.$2"
    unset BENCH_ROUND bus
    # One look through every process's environment (the harness's marked_processes takes seconds).
    set -- $(grep -lsxzF "BENCH_ROUND=$round" /proc/[0-9]*/environ | cut -d/ -f3)
    # Nothing of the round is needed any more, and some of it takes seconds over TERM.
    kill -KILL "$@" 2>/dev/null || true
    for pid in "$@"; do
        while kill -0 "$pid" 2>/dev/null && ! grep -q '^State:.*Z' "/proc/$pid/status" 2>/dev/null; do sleep 0.01; done
        wait "$pid" 2>/dev/null || true
    done
}
# "median min max" of column $2 of file $1.
stats() {
    cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'
}
# Pairwise ratios of column $3 of file $1 against file $2, run by run (each run against the bare
# program's run next to it): "median, min-max".
ratios() {
    paste -d' ' "$1" "$2" | awk -v c="$3" -v n="$(head -n 1 "$1" | wc -w)" '{ print $c / $(c + n) }' | sort -g |
        awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "median %.2f, %.2f-%.2f", m, v[1], v[NR] }'
}

programs="bare game"
[ -z "$before" ] || programs="bare before game"
path_of() { case $1 in bare) echo "$bin/bare_window" ;; game) echo "$bin/crustopolis" ;; before) echo "$before" ;; esac; }
# The file cache warmed, then the runs: each condition in turn, the programs alternating.
for name in $programs; do measure warm plain "$(path_of "$name")"; done
i=0
while [ $i -lt "$runs" ]; do
    for condition in a11y plain; do
        for name in $programs; do measure "$name" "$condition" "$(path_of "$name")"; done
    done
    i=$((i + 1))
done

# One measure of every program: CONDITION COLUMN UNIT DIVISOR TARGET, a line each, the bare one
# first; the others with their ratio to it (of the medians, and the range run by run).
report() {
    local condition=$1 column=$2 unit=$3 divisor=$4 target=$5 name bare_median
    for name in $programs; do
        set -- $(stats "$work/$name.$condition" "$column")
        printf '  %-7s %6.1f %s (%.1f-%.1f)' "$name" "$(echo "$1 $divisor" | awk '{ print $1 / $2 }')" "$unit" \
            "$(echo "$2 $divisor" | awk '{ print $1 / $2 }')" "$(echo "$3 $divisor" | awk '{ print $1 / $2 }')"
        if [ "$name" = bare ]; then
            bare_median=$1
            echo
        else
            printf '  ratio %.3f (run by run %s; target <= %s)\n' "$(echo "$1 $bare_median" | awk '{ print $1 / $2 }')" \
                "$(ratios "$work/$name.$condition" "$work/bare.$condition" "$column")" "$target"
        fi
    done
}
for condition in a11y plain; do
    case $condition in
    a11y) echo "start-up to the first frame on the X server, accessibility bus running (median, min-max of $runs):" ;;
    plain) echo "the same, no accessibility bus running:" ;;
    esac
    report "$condition" 1 ms 1000 1.0
    echo "  peak resident memory at that frame (median, min-max):"
    report "$condition" 2 MiB 1024 1.1
done

: >"$work/map"
for i in 1 2 3 4 5; do "$bin/window_bench" map | sed -n 's/^map_repaint_us //p' | sed 's/$/ 0/' >>"$work/map"; done
set -- $(stats "$work/map" 1)
echo "map repaint, 40 order cells, DPR 1 (median, min-max of 5 runs of 2001): $1 us ($2-$3; target < 300 us)"
if [ "$seconds" -gt 0 ]; then
    start_session_bus
    "$bin/window_bench" play "$seconds" >"$work/play"
    echo "running day, car driving, ${seconds} s: $(sed -n 's/^cpu_percent //p' "$work/play") % of one core" \
         "($(sed -n 's/^units_driven //p' "$work/play") blocks driven; target < 1 %)"
fi
echo "load average at the end:$(uptime | sed 's/.*load average://')"
