#!/bin/sh
# Makes the game's four sound clips (assets/sounds/*.wav) with sox: 22050 Hz, mono, 16-bit PCM.
# The files are committed; run this again only to change a sound. Dither is off (-D) so the
# same sox makes the same bytes.
set -eu

out="$(cd "$(dirname "$0")/.." && pwd)/assets/sounds"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fmt="-r 22050 -c 1 -b 16"

# tone FILE SECONDS SYNTH-ARGS...: one note or noise, with short fades so it starts and ends clean.
tone() {
    file="$1"; len="$2"; shift 2
    sox -D -n $fmt "$work/$file" synth "$len" "$@" fade q 0.01 "$len" 0.04
}
gap() {
    sox -D -n $fmt "$work/$1" trim 0 "$2"
}
# finish OUT EFFECTS... PARTS...: joins the parts in order, then shapes and levels the whole.
finish() {
    name="$1"; effects="$2"; shift 2
    parts=""
    for p in "$@"; do parts="$parts $work/$p"; done
    # shellcheck disable=SC2086  # the part and effect lists are meant to split into words
    sox -D $parts $fmt "$out/$name" $effects gain -n -3
}

# Telephone: two bursts of a two-tone bell struck 20 times a second (about 1.5 s).
tone ring.wav 0.6 sine 1200 sine mix 1500 tremolo 20 90
gap ring-gap.wav 0.25
finish phone.wav "" ring.wav ring-gap.wav ring.wav

# Car horn: two short honks of a buzzy two-note chord (about 0.5 s).
tone honk1.wav 0.2 sawtooth 420 sawtooth mix 520
gap honk-gap.wav 0.08
tone honk2.wav 0.22 sawtooth 420 sawtooth mix 520
finish carbeep.wav "lowpass 2000" honk1.wav honk-gap.wav honk2.wav

# Oven bell: one strike of a high bell with an inharmonic overtone, dying away (about 1 s).
sox -D -n $fmt "$work/ding.wav" synth 1 sine 2093 sine mix 5233 fade l 0.003 1 0.97
finish ding.wav "" ding.wav

# Fanfare: a rising call and a held major chord (about 2 s).
tone n1.wav 0.15 sawtooth 392
tone n2.wav 0.15 sawtooth 523
tone n3.wav 0.15 sawtooth 659
tone n4.wav 0.3 sawtooth 784
tone n5.wav 0.15 sawtooth 659
sox -D -n $fmt "$work/chord.wav" synth 1.1 sawtooth 523 sawtooth mix 659 sawtooth mix 784 \
    fade q 0.01 1.1 0.5
finish tada.wav "lowpass 3000" n1.wav n2.wav n3.wav n4.wav n5.wav chord.wav
