#!/bin/sh
# The Debian package CPack makes: it installs under /usr, holds the program beside its sounds and
# help file with the bin/ link, the menu entry and icons, and depends on the libraries the
# program links (found by dpkg-shlibdeps) and on the fonts the windows ask for by name.
# Usage: debian_package.sh BUILD_DIR PROGRAM_DIR VERSION "LINKED LIBRARY PACKAGES"
set -eu
build=$1 progdir=$2 version=$3 libraries=$4

. "$(dirname "$0")/../lib/harness.sh"
begin_work
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
deb=$(ls "$work"/crustopolis_"$version"_*.deb 2>/dev/null || true)
[ -n "$deb" ] || { cat "$work/log"; echo "FAIL: no crustopolis_${version}_*.deb made"; exit 1; }

[ "$(dpkg-deb -f "$deb" Package)" = crustopolis ] || fail "the package is not called crustopolis"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version), not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in $libraries fonts-liberation fonts-comic-neue; do
    echo "$depends" | tr ',' '\n' | grep -q "^ *$needed\( \|$\)" || fail "the package does not depend on $needed (Depends: $depends)"
done

dpkg-deb -c "$deb" | awk '{ print $6 ($7 == "->" ? " -> " $8 : "") }' >"$work/contents"
for path in "./usr/$progdir/crustopolis" "./usr/$progdir/crustopolis_sound.so" "./usr/$progdir/phone.wav" "./usr/$progdir/carbeep.wav" \
        "./usr/$progdir/ding.wav" "./usr/$progdir/tada.wav" "./usr/$progdir/pizza.hlp" \
        "./usr/$progdir/pizza_de.hlp" "./usr/$progdir/pizza_de_CH.hlp" "./usr/$progdir/pizza_fr.hlp" "./usr/$progdir/pizza_es.hlp" \
        "./usr/$progdir/pizza_pt_BR.hlp" "./usr/$progdir/pizza_it.hlp" "./usr/$progdir/pizza_nl.hlp" "./usr/$progdir/pizza_pl.hlp" "./usr/$progdir/pizza_uk.hlp" \
        ./usr/share/icons/hicolor/scalable/apps/crustopolis.svg \
        ./usr/share/icons/hicolor/48x48/apps/crustopolis.png \
        ./usr/share/man/man6/crustopolis.6 ./usr/share/doc/crustopolis/copyright; do
    grep -qx "$path" "$work/contents" || fail "the package has no $path"
done
grep -q '^\./usr/share/applications/.*\.desktop$' "$work/contents" || fail "the package has no menu entry"
grep -q '^\./usr/share/metainfo/.*\.metainfo\.xml$' "$work/contents" || fail "the package has no metainfo"
grep -qx "./usr/bin/crustopolis -> ../$progdir/crustopolis" "$work/contents" \
    || fail "the package's bin/crustopolis is not a relative link to the program: $(grep 'usr/bin/' "$work/contents" || true)"
outside=$(grep -v '^\./$' "$work/contents" | grep -v '^\./usr/' || true)
[ -z "$outside" ] || fail "the package installs outside /usr: $outside"

[ $failures -eq 0 ] || exit 1
echo "PASS: $(basename "$deb"), Depends: $depends"
