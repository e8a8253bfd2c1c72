#!/usr/bin/env bash
# Pictures of the game's windows through one fixed day, on the desktop and in the browser, and a
# pixel-by-pixel comparison of two sets of them: to show that a change leaves what players see
# as it was.
#
#   scripts/compare-screens.sh capture OUT_DIR
#       From a checkout's root: builds crustopolis-screens in that checkout's build-dev (configured
#       with `cmake --preset dev`) and plays the day there on Qt's offscreen platform, then plays
#       it in headless Chromium on that checkout's build-web/site (scripts/build-web.sh --tests).
#       One PNG per window and moment: desktop-1-about ... desktop-5-results, browser-1-about ...
#   scripts/compare-screens.sh BEFORE_DIR AFTER_DIR [DIFF_DIR]
#       One line per picture: identical, or how many pixels differ and the box they lie in, with
#       a picture of the difference in DIFF_DIR (AFTER_DIR/diff unless told). Exits 1 when any
#       picture differs or is missing.
set -euo pipefail
# Folders are named from where the script was started; it works from the checkout's root.
args=()
for arg in "$@"; do case "$arg" in capture | -*) args+=("$arg") ;; *) args+=("$(realpath -m -- "$arg")") ;; esac; done
set -- "${args[@]}"
cd "$(dirname "$0")/.."
. scripts/deps.sh

capture() {
    local out=$1
    [ -d build-dev ] || { echo "No build-dev here: run cmake --preset dev first." >&2; exit 2; }
    [ -f build-web/site/index.html ] && [ -d web/node_modules/playwright-core ] ||
        { echo "No browser build with its test drivers here: run scripts/build-web.sh --tests first." >&2; exit 2; }
    need_packages chromium
    cmake --build build-dev --target crustopolis-screens >/dev/null
    mkdir -p "$out"
    rm -f "$out"/desktop-*.png "$out"/browser-*.png
    # Nothing of the desktop's own settings reaches the pictures: one scale, no style of its own.
    env -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI -u QT_STYLE_OVERRIDE \
        QT_QPA_PLATFORM=offscreen build-dev/bin/crustopolis-screens "$out" 2> >(grep -v "does not support raise()\|XDG_RUNTIME_DIR" >&2)
    node tools/screens/page.mjs build-web/site "$out"
    ls "$out"/*.png
}

compare_folders() {
    local before=$1 after=$2 diffs=${3:-$2/diff} differ=0 name a b
    need_packages imagemagick
    mkdir -p "$diffs"
    for name in $({ ls -- "$before"; ls -- "$after"; } | grep '\.png$' | sort -u); do
        a=$before/$name b=$after/$name
        if [ ! -f "$a" ] || [ ! -f "$b" ]; then
            echo "$name: only in $([ -f "$a" ] && echo "$before" || echo "$after")"
            differ=1
            continue
        fi
        local sa sb
        sa=$(identify -format '%wx%h' "$a") sb=$(identify -format '%wx%h' "$b")
        if [ "$sa" != "$sb" ]; then
            echo "$name: sizes differ, $sa before and $sb after"
            differ=1
            continue
        fi
        # AE: the number of pixels that differ at all (compare exits 1 when there are any).
        local count box
        count=$(compare -metric AE "$a" "$b" "$diffs/$name" 2>&1 >/dev/null || true)
        if [ "$count" = 0 ]; then
            echo "$name: identical"
            rm -f "$diffs/$name"
            continue
        fi
        # The box around them: the difference made black and white, trimmed to its white.
        box=$(convert "$a" "$b" -alpha off -compose difference -composite -threshold 0 -format '%@' info:)
        echo "$name: $count pixels differ, within $box (WxH+X+Y); see $diffs/$name"
        differ=1
    done
    rmdir "$diffs" 2>/dev/null || true
    return $differ
}

case "${1:-}" in
    capture) [ $# = 2 ] || { echo "usage: $0 capture OUT_DIR" >&2; exit 2; }; capture "$2" ;;
    "" | -h | --help) sed -n '2,14s/^# \{0,1\}//p' "$0"; exit 2 ;;
    *) [ $# -ge 2 ] && [ $# -le 3 ] || { echo "usage: $0 BEFORE_DIR AFTER_DIR [DIFF_DIR]" >&2; exit 2; }
       compare_folders "$@" ;;
esac
