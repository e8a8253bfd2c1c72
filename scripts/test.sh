#!/usr/bin/env bash
# Builds everything and runs every test (installing what it needs on Debian 12): the whole suite,
# then the whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer (the soak then
# plays 10,000 days), then the sound decoder's fuzzer for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
need_packages $TEST_PACKAGES
jobs=$(nproc)
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
passed=0
failed=0

run_suite() {  # build folder, extra cmake options...
    local dir=$1; shift
    echo "== building in $dir"
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j"$jobs"
    echo "== testing in $dir"
    local log="$dir/ctest.log" status=0
    ctest --test-dir "$dir" -j"$jobs" --output-on-failure --timeout 600 2>&1 | tee "$log" || status=$?
    local line total bad
    line=$(grep -E 'tests passed, [0-9]+ tests failed out of' "$log" | tail -n 1)
    total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
    bad=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$line")
    passed=$((passed + ${total:-0} - ${bad:-0}))
    failed=$((failed + ${bad:-0}))
    return $status
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
CRUSTOPOLIS_SOAK_DAYS=10000 \
    run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DCRUSTOPOLIS_SANITIZE=ON
if [ -x scripts/fuzz.sh ]; then
    echo "== fuzzing the sound decoder"
    scripts/fuzz.sh
fi
echo "tests: $passed passed, $failed failed"
