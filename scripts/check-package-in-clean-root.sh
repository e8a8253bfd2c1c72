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
# The mirrors are the ones this machine's apt uses; MIRROR and SECURITY_MIRROR choose others.
# The screenshots are left in the screenshot folder (default: the current folder).
set -euo pipefail
. "$(dirname "$0")/clean-root.sh"

# On the virtual display (the script runs itself under on_display), the game started by its menu
# entry's command as a desktop would.
if [ "${1:-}" = --on-display ]; then
    start_in_root "$root/root/game.log" sh -c "exec $exec_line"
    trap stop_in_root EXIT
    check_about_window "$shots/clean-root"
    echo "the running program: $(readlink "/proc/$game/exe" || echo "?") (from \`$exec_line\`)"
    [ "$(readlink "/proc/$game/exe")" = "$program" ] || die "the game that runs is not the installed one"
    stop_in_root
    if [ -s "$root/root/game.log" ]; then
        echo "the game said:"
        sed 's/^/  /' "$root/root/game.log"
    fi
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
need_packages debootstrap xvfb xauth x11-utils imagemagick xdotool
private_mounts "$deb" "$shots"

started=$(date +%s)
make_root
bootstrapped=$(date +%s)
mount_root
trap end_root_processes EXIT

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

export exec_line program shots
say "starting the game in the root by its menu entry: $exec_line"
on_display "$BASH" "$0" --on-display

finished=$(date +%s)
say "PASS in $((finished - started)) s: debootstrap $((bootstrapped - started)) s, apt install $((installed - bootstrapped)) s, game check $((finished - installed)) s"
echo "screenshots: $shots/clean-root-about.png $shots/clean-root-main.png"
