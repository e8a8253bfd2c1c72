#!/usr/bin/env bash
# CI as a fresh machine sees it: a clean Debian 12 root made by debootstrap, this project copied
# into it (what git tracks, and new files git does not ignore), and the README's two commands run
# there exactly as written, each installing what it needs through scripts/deps.sh:
#   1. ./scripts/play.sh, on a virtual display of this machine's, until the About window shows
#      and OK opens the main window (checked on screenshots); then the game is ended;
#   2. ./scripts/test.sh, the whole suite;
# then, if given, COMMAND in the root's copy of the project (scripts/repeat-tests.sh, say).
# The last line counts the play check with the suite's tests; the exit status is non-zero when
# anything failed. Logs and screenshots are left in build-ci/.
#
#     sudo scripts/ci-in-clean-root.sh [COMMAND...]
#
# Run as root, with access to a Debian mirror (MIRROR chooses one) and to the npm registry. The
# root is removed at the end; its mounts live in a mount namespace of this script's own.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
out=$repo/build-ci
project=/root/crustopolis
. "$repo/scripts/clean-root.sh"

# Step 1, on the display (the script runs itself under on_display): play.sh installs the game's
# packages and builds it before the first window, so the wait is long.
if [ "${1:-}" = --play ]; then
    start_in_root "$out/play.log" sh -c "cd $project && exec ./scripts/play.sh"
    trap stop_in_root EXIT
    check_about_window "$out/play" 3600
    exit
fi

need_packages debootstrap xvfb xauth x11-utils imagemagick xdotool
private_mounts "$@"

started=$(date +%s)
rm -rf -- "$out"
mkdir -p "$out"
make_root
mount_root
trap end_root_processes EXIT
mkdir -p "$root$project"
git -C "$repo" ls-files -z --cached --others --exclude-standard \
    | tar -C "$repo" --null --no-recursion -T - -cf - | tar -C "$root$project" -xf -
bootstrapped=$(date +%s)

say "./scripts/play.sh in the clean root"
played_ok=1
if ! on_display "$BASH" "$0" --play; then
    echo "the end of play.sh's output:"
    tail -n 40 "$out/play.log" | sed 's/^/  /'
    echo "FAIL: ./scripts/play.sh did not show the game"
    played_ok=0
fi
played=$(date +%s)

say "./scripts/test.sh in the clean root"
tested_ok=0
in_root sh -c "cd $project && exec ./scripts/test.sh" </dev/null 2>&1 | tee "$out/test.log" && tested_ok=1
tested=$(date +%s)
summary=$(grep -E '^tests: [0-9]+ passed, [0-9]+ failed$' "$out/test.log" | tail -n 1 || true)
[ -n "$summary" ] || summary="tests: 0 passed, 0 failed"
passed=$(sed -E 's/^tests: ([0-9]+) passed.*/\1/' <<<"$summary")
failed=$(sed -E 's/.* ([0-9]+) failed$/\1/' <<<"$summary")
# A suite that failed without counting it (it ended before its last line, say) is one failure.
[ "$tested_ok" = 1 ] || [ "$failed" -gt 0 ] || failed=1

if [ $# -gt 0 ]; then
    say "$* in the clean root"
    # The command's words are passed on as they are, each quoted for bash.
    if in_root bash -c "cd $project && exec $(printf '%q ' "$@")" </dev/null 2>&1 | tee "$out/command.log"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
    fi
    # The flake check keeps the output of its failed rounds there.
    if [ -d "$root$project/build/repeat-tests" ]; then cp -R "$root$project/build/repeat-tests" "$out/"; fi
fi
finished=$(date +%s)

say "debootstrap and copy $((bootstrapped - started)) s, play.sh $((played - bootstrapped)) s," \
    "test.sh $((tested - played)) s${1:+, $1 $((finished - tested)) s}; in all $((finished - started)) s"
echo "ci: $((passed + played_ok)) passed, $((failed + 1 - played_ok)) failed"
[ "$played_ok" = 1 ] && [ "$failed" = 0 ]
