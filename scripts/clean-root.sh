# A clean Debian 12 root, made by debootstrap, for the checks that must see a machine with nothing
# but Debian on it: the Debian package's (scripts/check-package-in-clean-root.sh) and CI's
# (scripts/ci-in-clean-root.sh). Sourced by bash, as root.
#
#   private_mounts "$@"        first of all: $root, a new folder, and the script run again in a
#                              mount namespace of its own (see below)
#   make_root                  debootstrap's minimal bookworm in $root, with apt's sources and
#                              this machine's network settings
#   mount_root                 proc, sys, dev (with dev/pts), a fresh dev/shm and /tmp in the root
#   in_root COMMAND...         COMMAND in the root, as root, with a minimal environment
#   on_display COMMAND...      COMMAND with DISPLAY and XAUTHORITY set to a private virtual X
#                              display of this machine's, which programs in the root reach too
#   start_in_root LOG COMMAND...   COMMAND in the root, on that display, in the background; $game
#   check_about_window SHOT    waits for the About window, checks it on a screenshot, presses
#                              OK and checks the main window on a second one (SHOT-about.png,
#                              SHOT-main.png)
#   stop_in_root               ends what start_in_root started
#
# The mounts live in that private mount namespace (unshare). When it ends, however the script
# ends (even killed), its mounts are gone with it, and the outer run, which never saw them,
# removes the root.

say() { echo "== $*"; }
die() { echo "FAIL: $*" >&2; exit 1; }

[ "$(id -u)" = 0 ] || die "run as root: debootstrap, chroot and mounts need it"
root=${CLEAN_ROOT:-}
# need_packages: the tools a caller runs on this machine, outside the root.
. "$(dirname "${BASH_SOURCE[0]}")/deps.sh"

# The Debian mirror this machine's apt uses for a suite (bookworm, bookworm-security): the
# first source that lists it.
host_mirror() {
    local f suite=$1
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        # deb822 stanzas: remember the URIs, print them when the stanza lists the suite.
        awk -v want="$suite" 'BEGIN { RS = ""; FS = "\n" }
             { uris = ""; found = 0
               for (i = 1; i <= NF; i++) {
                 if ($i ~ /^URIs:/) { sub(/^URIs:[ \t]*/, "", $i); split($i, u, /[ \t]+/); uris = u[1] }
                 if ($i ~ /^Suites:/) { n = split($i, s, /[ \t]+/); for (j = 2; j <= n; j++) if (s[j] == want) found = 1 }
               }
               if (found && uris != "") print uris }' "$f"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        awk -v want="$suite" '$1 == "deb" { for (i = 2; i < NF; i++) if ($i !~ /^\[/ && $(i + 1) == want) print $i }' "$f"
    done
}

# private_mounts "$@": runs this script again, with the same arguments, in a mount namespace of
# its own, and removes the root it made once that has ended. Returns only inside the namespace.
private_mounts() {
    if [ -n "${CLEAN_ROOT:-}" ]; then
        root=$CLEAN_ROOT
        trap 'exit 130' INT TERM
        return 0
    fi
    local status=0
    CLEAN_ROOT=$(mktemp -d "${TMPDIR:-/var/tmp}/crustopolis-root.XXXXXX")
    chmod 755 "$CLEAN_ROOT"  # the root's / : mktemp's 700 would lock every other user out
    export CLEAN_ROOT
    # Nothing is mounted in this namespace, so the removal cannot reach into /dev or /proc.
    trap 'rm -rf --one-file-system -- "$CLEAN_ROOT"' EXIT
    trap 'exit 130' INT TERM
    unshare --mount --propagation private -- "$BASH" "$0" "$@" || status=$?
    exit $status
}

# A mirror's address, checked: it goes into a sources.list line.
checked_mirror() {
    case $1 in
        *[[:space:]]*) die "the mirror address has spaces in it: $1" ;;
        http://*|https://*) echo "$1" ;;
        *) die "the mirror must be an http or https address, not: $1" ;;
    esac
}

# As a new Debian 12 machine has it: the release, its updates and its security updates.
make_root() {
    local mirror security
    mirror=${MIRROR:-$(host_mirror bookworm | head -n 1)}
    mirror=$(checked_mirror "${mirror:-http://deb.debian.org/debian}")
    security=${SECURITY_MIRROR:-$(host_mirror bookworm-security | head -n 1)}
    security=$(checked_mirror "${security:-http://deb.debian.org/debian-security}")
    say "debootstrap --variant=minbase bookworm from $mirror"
    debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 \
        || { tail -n 20 "$root.debootstrap.log"; rm -f -- "$root.debootstrap.log"; die "debootstrap failed"; }
    rm -f -- "$root.debootstrap.log"
    printf 'deb %s bookworm main\ndeb %s bookworm-updates main\ndeb %s bookworm-security main\n' \
        "$mirror" "$mirror" "$security" >"$root/etc/apt/sources.list"
    # The network as this machine has it, so apt and npm in the root reach their registries: its
    # name servers, and the certificate authorities it added (a network that inspects TLS has its
    # own), which ca-certificates takes in when a package brings it.
    cp -L /etc/resolv.conf "$root/etc/resolv.conf"
    if [ -d /usr/local/share/ca-certificates ]; then
        mkdir -p "$root/usr/local/share/ca-certificates"
        cp -RL /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
    fi
}

mount_root() {
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount --rbind /dev "$root/dev"  # with the machine's dev/pts
    mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
    mount -t tmpfs -o mode=1777 tmp "$root/tmp"
}

root_env=(env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8
    ${CI:+CI=$CI})
in_root() { chroot "$root" "${root_env[@]}" "$@"; }

on_display() {
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$@"
}

# The game in the root reaches the display through its abstract socket, which a chroot shares,
# with a copy of the display's cookie.
start_in_root() {  # log, command...
    local log=$1
    shift
    cp -- "$XAUTHORITY" "$root/root/.Xauthority"
    mkdir -p -m 700 "$root/root/xdg"
    # Not through in_root: $game is chroot itself (and what it and env exec), not a subshell.
    chroot "$root" "${root_env[@]}" DISPLAY="$DISPLAY" XAUTHORITY=/root/.Xauthority XDG_RUNTIME_DIR=/root/xdg \
        "$@" >"$log" 2>&1 &
    game=$!
}

# end_root_processes: ends whatever still runs in the root (its /proc/PID/root is the root).
end_root_processes() {
    local round proc left
    for round in 1 2 3 4 5 6 7 8 9 10 11; do
        left=""
        for proc in /proc/[0-9]*; do
            [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && left="$left ${proc#/proc/}"
        done
        [ -n "$left" ] || return 0
        # shellcheck disable=SC2086
        if [ $round -lt 11 ]; then kill -TERM $left 2>/dev/null; else kill -KILL $left 2>/dev/null; fi
        sleep 0.5
    done
    true
}

stop_in_root() {
    [ -n "${game:-}" ] || return 0
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    game=""
}

check_about_window() {  # screenshot path without .png; optional: seconds to wait (30)
    local shot=$1 wait=${2:-30} tries=0 info
    info=$(mktemp)
    until xwininfo -name Crustopolis >"$info" 2>/dev/null; do
        tries=$((tries + 1))
        if [ $tries -ge $((wait * 10)) ] || ! kill -0 "$game" 2>/dev/null; then
            die "no Crustopolis window within $wait s"
        fi
        sleep 0.1
    done
    sleep 1  # the first paint
    import -window root "$shot-about.png"

    geometry() { sed -n "s/.*$1: *//p" "$info"; }
    local left top size
    left=$(geometry "Absolute upper-left X")
    top=$(geometry "Absolute upper-left Y")
    size=$(geometry Width)x$(geometry Height)
    rm -f -- "$info"
    echo "About window: $size at $left,$top"
    [ "$size" = 469x239 ] || die "the About window is $size, not 469x239"
    pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }
    expect() {  # picture, x, y in the window, colour, what
        local got
        got=$(pixel "$1" $((left + $2)) $((top + $3)))
        [ "$got" = "$4" ] || die "pixel $2,$3 of the window is #$got, not #$4 ($5)"
        echo "  pixel $2,$3: #$got ($5)"
    }
    expect "$shot-about.png" 200 225 FFFF80 "About: light yellow background"
    expect "$shot-about.png" 464 236 FFFF80 "About: background, bottom right"
    expect "$shot-about.png" 205 145 0000C0 "About: dark blue text panel"
    expect "$shot-about.png" 455 20 0000C0 "About: the panel, top right"

    # OK (at 296,160, 65 x 33 in the About window) hides it and opens the main window, which has
    # the same title; the hidden About window stays, so only visible windows count.
    xdotool mousemove $((left + 328)) $((top + 176)) click 1
    local main WIDTH HEIGHT X Y
    size="" tries=0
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
    import -window root "$shot-main.png"
    expect "$shot-main.png" 630 408 0000C0 "main: dark blue window"
    expect "$shot-main.png" 30 12 FFFFFF "main: the city map"
    kill -0 "$game" 2>/dev/null || die "the game ended"
}
