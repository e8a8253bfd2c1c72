#!/bin/sh
# `cmake --install` lays out a working desktop program: the program with its sounds and help files
# in one folder of its own, the `crustopolis` command in bin/ leading to it, the menu entry, the
# icons at every size and the AppStream metainfo, which validates against the installed tree.
# It checks a staged install (DESTDIR, as the Debian package is made) and an install moved to
# another prefix, where the bin/ link must still lead to the program.
# Usage: installed_tree.sh BUILD_DIR SOURCE_DIR PREFIX BINDIR PROGRAM_DIR DATADIR APP_ID VERSION
set -eu
build=$1 source=$2 prefix=$3 bindir=$4 progdir=$5 datadir=$6 app_id=$7 version=$8

. "$(dirname "$0")/../lib/harness.sh"
begin_work
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The dimensions of a PNG, from its header: "width height".
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }'
}

# The Swiss German help, made from the German by the build's own rule.
cmake -DIN="$source/assets/help/pizza_de.hlp" -DOUT="$work/pizza_de_CH.hlp" -P "$source/cmake/swiss_german.cmake"

check_tree() {  # root of the installed prefix, what it is called
    root=$1 what=$2
    prog="$root/$progdir/crustopolis"
    [ -f "$prog" ] && [ -x "$prog" ] || fail "$what: no program at $progdir/crustopolis"
    [ -f "$root/$progdir/crustopolis_sound.so" ] || fail "$what: no speakers module beside the program"
    for file in phone.wav carbeep.wav ding.wav tada.wav; do
        cmp -s "$source/assets/sounds/$file" "$root/$progdir/$file" || fail "$what: $progdir/$file missing or not the sound committed"
    done
    for file in pizza.hlp pizza_de.hlp pizza_fr.hlp pizza_es.hlp pizza_pt_BR.hlp pizza_it.hlp pizza_nl.hlp pizza_pl.hlp pizza_uk.hlp; do
        cmp -s "$source/assets/help/$file" "$root/$progdir/$file" || fail "$what: $progdir/$file missing or not the help file committed"
    done
    # The Swiss German help is the German one as Swiss schools write it.
    cmp -s "$work/pizza_de_CH.hlp" "$root/$progdir/pizza_de_CH.hlp" ||
        fail "$what: $progdir/pizza_de_CH.hlp missing or not the German help as Swiss schools write it"

    link="$root/$bindir/crustopolis"
    if [ ! -L "$link" ]; then
        fail "$what: $bindir/crustopolis is not a symbolic link"
    else
        case $(readlink "$link") in
            /*) fail "$what: $bindir/crustopolis points at an absolute path: $(readlink "$link")" ;;
        esac
        [ "$(readlink -f "$link")" = "$(readlink -f "$prog")" ] || fail "$what: $bindir/crustopolis leads to $(readlink -f "$link"), not the program"
    fi

    # The manual page names every option the program's --help names.
    manual="$root/$datadir/man/man6/crustopolis.6"
    if [ -f "$manual" ]; then
        "$prog" --help >"$work/help" || fail "$what: crustopolis --help failed"
        for option in $(grep -o -- '--[a-z]*' "$work/help" | sort -u); do
            grep -qF -- "$(printf '%s' "$option" | sed 's/-/\\-/g')" "$manual" || fail "$what: the manual page has no $option"
        done
    else
        fail "$what: no manual page $datadir/man/man6/crustopolis.6"
    fi

    desktop="$root/$datadir/applications/$app_id.desktop"
    if [ -f "$desktop" ]; then
        grep -qx 'Exec=crustopolis' "$desktop" || fail "$what: the menu entry does not run the crustopolis command"
        grep -qx 'Icon=crustopolis' "$desktop" || fail "$what: the menu entry does not name the crustopolis icon"
    else
        fail "$what: no menu entry $datadir/applications/$app_id.desktop"
    fi

    icons="$root/$datadir/icons/hicolor"
    cmp -s "$source/assets/pictures/pizza_icon.svg" "$icons/scalable/apps/crustopolis.svg" || fail "$what: no scalable icon"
    for size in 16 22 24 32 48 64 128 256; do
        png="$icons/${size}x${size}/apps/crustopolis.png"
        if [ -f "$png" ]; then
            [ "$(png_size "$png")" = "$size $size" ] || fail "$what: the ${size}x${size} icon is $(png_size "$png")"
        else
            fail "$what: no ${size}x${size} icon"
        fi
    done

    metainfo="$root/$datadir/metainfo/$app_id.metainfo.xml"
    if [ -f "$metainfo" ]; then
        grep -q "<release version=\"$version\"" "$metainfo" || fail "$what: the metainfo has no release entry for version $version"
        # validate-tree also checks that the metainfo's launchable names an installed menu entry.
        appstreamcli validate-tree --no-net "$root" >"$work/validate" 2>&1 || fail "$what: appstreamcli validate-tree: $(cat "$work/validate")"
    else
        fail "$what: no metainfo $datadir/metainfo/$app_id.metainfo.xml"
    fi
}

# As the Debian package is built: the configured prefix, staged under DESTDIR.
DESTDIR="$work/staged" cmake --install "$build" >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
check_tree "$work/staged$prefix" "staged install"

# Installed elsewhere: the relative bin/ link keeps leading to the program.
cmake --install "$build" --prefix "$work/moved" >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
check_tree "$work/moved" "install under another prefix"

[ $failures -eq 0 ] || exit 1
echo "PASS: installed tree complete under $prefix and under another prefix"
