#!/usr/bin/env bash
# The flake check, run by hand (not in CI, it takes a while): every test that starts a real
# server of its own (label `server`: X displays, D-Bus sessions and the accessibility bus,
# window managers, Wayland compositors, sound servers) RUNS times (10 unless told), two at a
# time in random order, while two busy loops load the machine. Prints each such test with its
# failures; the output of every failed round is kept in BUILD_DIR/repeat-tests/.
# Usage: scripts/repeat-tests.sh [BUILD_DIR] [RUNS]   (BUILD_DIR: build, as scripts/test.sh makes it)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build} runs=${2:-10}
[ -f "$build/CTestTestfile.cmake" ] || { echo "no tests in $build: build it first (scripts/test.sh)"; exit 2; }
logs="$build/repeat-tests"
rm -rf "$logs"
mkdir -p "$logs"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"

loads=()
for _ in 1 2; do
    sh -c 'while :; do :; done' &
    loads+=($!)
done
trap 'kill "${loads[@]}" 2>/dev/null; wait' EXIT

mapfile -t tests < <(ctest --test-dir "$build" -L server -N | sed -n 's/^ *Test *#[0-9]*: //p')
[ ${#tests[@]} -gt 0 ] || { echo "no server tests in $build"; exit 2; }
declare -A failures
for t in "${tests[@]}"; do failures[$t]=0; done

echo "${#tests[@]} server tests, $runs rounds, two at a time beside two busy loops"
for round in $(seq "$runs"); do
    log="$logs/round-$round.log"
    ctest --test-dir "$build" -L server -j2 --schedule-random --output-on-failure --timeout 600 >"$log" 2>&1
    failed=$(sed -n '/The following tests FAILED:/,$ s/^[[:space:]]*[0-9]* - \(.*\) (.*)$/\1/p' "$log")
    while IFS= read -r t; do
        [ -n "$t" ] && failures[$t]=$((failures[$t] + 1))
    done <<<"$failed"
    echo "round $round: $(grep -oE '[0-9]+ tests failed out of [0-9]+' "$log" || echo 'no summary')"
    [ -n "$failed" ] || rm -f "$log"
done

total=0
for t in "${tests[@]}"; do
    printf '%-32s %2d of %d failed\n' "$t" "${failures[$t]}" "$runs"
    total=$((total + failures[$t]))
done
echo "failures: $total"
[ "$total" -eq 0 ]
