#!/usr/bin/env bash
# Proves the Debian package on a machine that has nothing but Debian 12: builds a clean minimal
# bookworm root with debootstrap, installs the package there with apt (its dependencies only, no
# recommends, no build tools), then starts the game in that root by its menu entry's Exec line on
# a virtual X display run by this machine, and checks the About window on a screenshot: its light
# yellow background and its dark blue text panel. Then it presses OK and checks the main window.
#
# Run on demand, as root, with access to a Debian mirror (not in CI):
#     scripts/check-package-in-clean-root.sh [path/to/crustopolis_VERSION_ARCH.deb] [screenshot folder]
# Without a package it takes the newest build-pkg/crustopolis_*.deb (make it with `cpack` there).
# The mirror is the one this machine's apt uses; set MIRROR to choose another.
# The screenshots are left in the screenshot folder (default: the current folder).
set -euo pipefail

say() { echo "== $*"; }
die() { echo "FAIL: $*" >&2; exit 1; }

[ "$(id -u)" = 0 ] || die "run as root: debootstrap and chroot need it"

# On a virtual display of this machine; the game in the root reaches it through the X socket
# (the abstract one, which a chroot shares) with a copy of the display's cookie.
check_on_display() {
    cp -- "$XAUTHORITY" "$root/root/.Xauthority"
    mkdir -m 700 "$root/root/xdg"
    # shellcheck disable=SC2086
    chroot "$root" env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$DISPLAY" \
        XAUTHORITY=/root/.Xauthority XDG_RUNTIME_DIR=/root/xdg sh -c "exec $exec_line" \
        >"$root/root/game.log" 2>&1 &
    game_pid=$!
    trap 'kill "$game_pid" 2>/dev/null || true' EXIT
    local tries=0
    until xwininfo -name Crustopolis >"$root/root/about.info" 2>/dev/null; do
        tries=$((tries + 1))
        if [ $tries -ge 300 ] || ! kill -0 "$game_pid" 2>/dev/null; then
            cat "$root/root/game.log" >&2
            die "no Crustopolis window within 30 s"
        fi
        sleep 0.1
    done
    sleep 1  # the first paint
    echo "the running program: $(readlink "/proc/$game_pid/exe" || echo "?") (from \`$exec_line\`)"
    [ "$(readlink "/proc/$game_pid/exe")" = "$program" ] || die "the game that runs is not the installed one"
    import -window root "$shots/clean-root-about.png"

    geometry() { sed -n "s/.*$2: *//p" "$1"; }
    local left top
    left=$(geometry "$root/root/about.info" "Absolute upper-left X")
    top=$(geometry "$root/root/about.info" "Absolute upper-left Y")
    local size
    size=$(geometry "$root/root/about.info" Width)x$(geometry "$root/root/about.info" Height)
    echo "About window: $size at $left,$top"
    [ "$size" = 469x239 ] || die "the About window is $size, not 469x239"
    pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }
    expect() {  # picture, x, y in the window, colour, what
        local got
        got=$(pixel "$1" $((left + $2)) $((top + $3)))
        [ "$got" = "$4" ] || die "pixel $2,$3 of the window is #$got, not #$4 ($5)"
        echo "  pixel $2,$3: #$got ($5)"
    }
    expect "$shots/clean-root-about.png" 200 225 FFFF80 "About: light yellow background"
    expect "$shots/clean-root-about.png" 464 236 FFFF80 "About: background, bottom right"
    expect "$shots/clean-root-about.png" 205 145 0000C0 "About: dark blue text panel"
    expect "$shots/clean-root-about.png" 455 20 0000C0 "About: the panel, top right"

    # OK (at 296,160, 65 x 33 in the About window) hides it and opens the main window, which has
    # the same title; the hidden About window stays, so only visible windows count.
    xdotool mousemove $((left + 328)) $((top + 176)) click 1
    local main="" size=""
    tries=0
    until [ "$size" = 641x415 ]; do
        tries=$((tries + 1))
        [ $tries -lt 100 ] || die "no main window within 10 s of OK"
        sleep 0.1
        main=$(xdotool search --onlyvisible --name '^Crustopolis$' | head -n 1 || true)
        [ -n "$main" ] || continue
        eval "$(xdotool getwindowgeometry --shell "$main")"
        size=${WIDTH}x$HEIGHT left=$X top=$Y
    done
    sleep 1
    echo "main window: $size at $left,$top"
    import -window root "$shots/clean-root-main.png"
    expect "$shots/clean-root-main.png" 630 408 0000C0 "main: dark blue window"
    expect "$shots/clean-root-main.png" 30 12 FFFFFF "main: the city map"
    kill -0 "$game_pid" || die "the game ended"
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    if [ -s "$root/root/game.log" ]; then
        echo "the game said:"
        sed 's/^/  /' "$root/root/game.log"
    fi
}
if [ "${1:-}" = --on-display ]; then
    check_on_display
    exit
fi

deb=${1:-}
if [ -z "$deb" ]; then
    # shellcheck disable=SC2012
    deb=$(ls -t "$(dirname "$0")"/../build-pkg/crustopolis_*.deb 2>/dev/null | head -n 1 || true)
fi
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
    die "no package: build one with cpack in build-pkg, or name it"
fi
deb=$(readlink -f "$deb")
shots=$(readlink -f "${2:-.}")
mkdir -p "$shots"

# The tools this check needs on this machine.
need=""
for p in debootstrap xvfb xauth x11-utils imagemagick xdotool; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need="$need $p"
done
if [ -n "$need" ]; then
    say "installing on this machine:$need"
    DEBIAN_FRONTEND=noninteractive apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $need
fi

# The Debian mirror this machine's apt uses: the first source of the bookworm suite itself.
host_mirror() {
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        # deb822 stanzas: remember the URIs, print them when the stanza lists bookworm.
        awk 'BEGIN { RS = ""; FS = "\n" }
             { uris = ""; suite = 0
               for (i = 1; i <= NF; i++) {
                 if ($i ~ /^URIs:/) { sub(/^URIs:[ \t]*/, "", $i); split($i, u, /[ \t]+/); uris = u[1] }
                 if ($i ~ /^Suites:/ && $i ~ /[ \t]bookworm([ \t]|$)/) suite = 1
               }
               if (suite && uris != "") print uris }' "$f"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        awk '$1 == "deb" { for (i = 2; i < NF; i++) if ($i !~ /^\[/ && $(i + 1) == "bookworm") print $i }' "$f"
    done
}
mirror=${MIRROR:-$(host_mirror | head -n 1)}
mirror=${mirror:-http://deb.debian.org/debian}
case $mirror in
    *[[:space:]]*) die "the mirror address has spaces in it: $mirror" ;;
    http://*|https://*) ;;
    *) die "the mirror must be an http or https address, not: $mirror" ;;
esac

started=$(date +%s)
root=$(mktemp -d "${TMPDIR:-/var/tmp}/crustopolis-root.XXXXXX")
game_pid=""
mounted=()

cleanup() {
    local status=$? m
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
    # Unmount in reverse order; remove the root only when nothing is mounted inside it any more,
    # so the removal can never reach into the machine's own /dev or /proc.
    for ((m = ${#mounted[@]} - 1; m >= 0; m--)); do
        umount "${mounted[m]}" 2>/dev/null || umount -l "${mounted[m]}" || true
    done
    if [ -n "$root" ] && [ -d "$root" ] && [ "$root" != / ]; then
        if findmnt -rn -o TARGET | grep -qF "$root"; then
            echo "left $root in place: something is still mounted inside it" >&2
        else
            rm -rf --one-file-system -- "$root"
        fi
    fi
    exit $status
}
trap cleanup EXIT
trap 'exit 130' INT TERM

bind() {  # machine path, path inside the root
    mkdir -p "$root$2"
    mount --bind "$1" "$root$2"
    mounted+=("$root$2")
}

say "debootstrap --variant=minbase bookworm from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 \
    || { tail -n 20 "$root.debootstrap.log"; rm -f -- "$root.debootstrap.log"; die "debootstrap failed"; }
rm -f -- "$root.debootstrap.log"
printf 'deb %s bookworm main\ndeb %s bookworm-updates main\n' "$mirror" "$mirror" >"$root/etc/apt/sources.list"
bootstrapped=$(date +%s)

mount -t proc proc "$root/proc"
mounted+=("$root/proc")
bind /dev /dev
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

say "installing $(basename "$deb") with apt in the clean root"
cp -- "$deb" "$root/root/"
in_root apt-get update -qq
in_root sh -c 'cd /root && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ./crustopolis_*.deb' \
    | grep -E 'newly installed|^Setting up crustopolis' || true
in_root dpkg-query -W -f='${Status}\n' crustopolis | grep -q "install ok installed" || die "crustopolis is not installed"
for tool in cmake g++ gcc make qt6-base-dev libsdl2-dev; do
    if in_root dpkg-query -W -f='${Status}' "$tool" 2>/dev/null | grep -q "install ok installed"; then
        die "the clean root has the build tool $tool: the check would prove nothing"
    fi
done
echo "installed packages in the root: $(in_root dpkg-query -W -f='.\n' | wc -l)"
installed=$(date +%s)

# The menu entry's command, as a desktop would run it (it has no field codes).
desktop=$root$(in_root dpkg -L crustopolis | grep -m 1 '^/usr/share/applications/.*\.desktop$')
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | head -n 1)
[[ $exec_line =~ ^[A-Za-z0-9_./-]+( [A-Za-z0-9_./=-]+)*$ ]] || die "unexpected Exec line: $exec_line"
program=$(readlink -f "$root/usr/bin/crustopolis")

export root exec_line program shots
say "starting the game in the root by its menu entry: $exec_line"
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$(readlink -f "$0")" --on-display

finished=$(date +%s)
say "PASS in $((finished - started)) s: debootstrap $((bootstrapped - started)) s, apt install $((installed - bootstrapped)) s, game check $((finished - installed)) s"
echo "screenshots: $shots/clean-root-about.png $shots/clean-root-main.png"
