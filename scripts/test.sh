#!/usr/bin/env bash
# Builds everything and runs every test (installing what it needs on Debian 12): the whole suite,
# then the whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer (the soak then
# plays 10,000 days), then the browser edition in Chromium, Firefox and WebKit, then the sound decoder's
# fuzzer for a bounded time. Every stage runs even when an earlier one failed; the last line
# counts them all, and the exit status is non-zero if anything failed. A process the suite
# started that is still running at the end is a failure too.
set -uo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
. tests/lib/harness.sh  # marked_processes
need_packages $TEST_PACKAGES || exit 1
jobs=$(nproc)
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
passed=0
failed=0

# Everything the suite starts carries this mark in its environment (tests/lib/harness.sh marks
# each test's own processes the same way), so whatever outlives the suite can be found.
export CRUSTOPOLIS_SUITE="suite-$$-$(date +%s%N)"

run_suite() {  # build folder, extra cmake options...
    local dir=$1; shift
    echo "== building in $dir"
    if ! { cmake -S . -B "$dir" -G Ninja "$@" >/dev/null && cmake --build "$dir" -j"$jobs"; }; then
        echo "== the build in $dir failed"
        failed=$((failed + 1))
        return
    fi
    echo "== testing in $dir"
    local log="$dir/ctest.log" line total bad
    ctest --test-dir "$dir" -j"$jobs" --output-on-failure --timeout 600 2>&1 | tee "$log"
    line=$(grep -E 'tests passed, [0-9]+ tests failed out of' "$log" | tail -n 1)
    if [ -z "$line" ]; then
        echo "== ctest in $dir gave no summary"
        failed=$((failed + 1))
        return
    fi
    total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
    bad=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCRUSTOPOLIS_TESTS=ON
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
CRUSTOPOLIS_SOAK_DAYS=10000 \
    run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DCRUSTOPOLIS_SANITIZE=ON -DCRUSTOPOLIS_TESTS=ON
# The browser edition: its runners under Node against the native ones, and the page in Debian's
# Chromium and Firefox ESR, headless, and WebKitGTK's MiniBrowser on Xvfb.
echo "== building the browser edition"
if scripts/build-web.sh --tests; then
    echo "== testing the browser edition"
    log=build-web/node-test.log
    (cd web && node --test --test-reporter=tap --test-concurrency=1 tests/) 2>&1 | tee "$log"
    web_passed=$(sed -nE 's/^# pass ([0-9]+)$/\1/p' "$log" | tail -n 1)
    web_failed=$(awk '/^# (fail|cancelled) [0-9]+$/ { n += $3; seen = 1 } END { if (seen) print n }' "$log")
    if [ -z "$web_passed" ] || [ -z "$web_failed" ]; then
        echo "== the browser edition's tests gave no summary"
        failed=$((failed + 1))
    else
        passed=$((passed + web_passed))
        failed=$((failed + web_failed))
    fi
else
    echo "== the browser edition's build failed"
    failed=$((failed + 1))
fi

echo "== fuzzing the sound decoder"
if scripts/fuzz.sh; then passed=$((passed + 1)); else echo "== the fuzzer failed"; failed=$((failed + 1)); fi

# Nothing the suite started may outlive it. The mark is taken out of this shell first, so the
# commands that look do not carry it.
suite=$CRUSTOPOLIS_SUITE
unset CRUSTOPOLIS_SUITE
leftovers=$(marked_processes "CRUSTOPOLIS_SUITE=$suite")
for pid in $leftovers; do
    echo "== still running after the suite: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)(pid $pid)"
done
if [ -n "$leftovers" ]; then
    failed=$((failed + 1))
    kill -KILL $leftovers 2>/dev/null
fi

echo "tests: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
