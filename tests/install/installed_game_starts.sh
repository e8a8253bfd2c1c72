#!/bin/sh
# The installed game starts however it is started: through the bin/ link, by the program's own
# path, through PATH, by a relative path from another folder, and by the menu entry's Exec line.
# Each time its About window comes up and the running program is the one in its own folder,
# beside its sounds and help file.
# Usage: installed_game_starts.sh BUILD_DIR PREFIX BINDIR PROGRAM_DIR DATADIR APP_ID
set -eu
build=$1 prefix=$2 bindir=$3 progdir=$4 datadir=$5 app_id=$6

. "$(dirname "$0")/../lib/harness.sh"
begin_work
DESTDIR="$work/root" cmake --install "$build" >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
root="$work/root$prefix"
exec_line=$(sed -n 's/^Exec=//p' "$root/$datadir/applications/$app_id.desktop")

# A virtual display of our own.
start_xvfb
HOME=$work XDG_RUNTIME_DIR=$work
export HOME XDG_RUNTIME_DIR

failures=0
start() {  # what, folder to start from, command...
    what=$1 from=$2
    shift 2
    (cd "$from" && exec "$@") >"$work/out" 2>&1 &
    pid=$!
    tries=0
    until xwininfo -name Crustopolis >/dev/null 2>&1; do
        tries=$((tries + 1))
        if [ $tries -ge 150 ] || ! kill -0 $pid 2>/dev/null; then
            echo "FAIL: $what: no Crustopolis window; it said: $(cat "$work/out")"
            failures=$((failures + 1))
            kill $pid 2>/dev/null || true
            wait $pid 2>/dev/null || true
            pid=""
            return
        fi
        sleep 0.1
    done
    exe=$(readlink "/proc/$pid/exe" || true)
    if [ "$exe" = "$(readlink -f "$root/$progdir/crustopolis")" ]; then
        echo "ok: $what"
    else
        echo "FAIL: $what: the running program is $exe, not the one in $progdir"
        failures=$((failures + 1))
    fi
    kill $pid
    wait $pid 2>/dev/null || true
    pid=""
    # The next start must not find this window.
    while xwininfo -name Crustopolis >/dev/null 2>&1; do sleep 0.1; done
}

elsewhere="$work/elsewhere"
mkdir -p "$elsewhere"
start "through the bin/ link" "$elsewhere" "$root/$bindir/crustopolis"
start "by the program's own path" "$elsewhere" "$root/$progdir/crustopolis"
start "through PATH" "$elsewhere" env PATH="$root/$bindir:$PATH" crustopolis
start "by a relative path" "$root" "./$bindir/crustopolis"
# The menu entry's Exec line has no field codes or quoting, so it splits on spaces.
# shellcheck disable=SC2086
start "by the menu entry's Exec line ($exec_line)" "$HOME" env PATH="$root/$bindir:$PATH" $exec_line

[ $failures -eq 0 ] || exit 1
echo "PASS: the installed game starts every way"
