#!/usr/bin/env python3
"""Writes the module's table of the clips' playing lengths, read from the desktop's WAVE files:
the page is served the clips compressed, and a decoder's output may be a little longer than the
samples it was made from, so the length a waiting play holds the day for is taken from the WAVE
file, in whole milliseconds as the game's WAVE reader counts them (frames * 10^6 / rate
microseconds, cut to whole milliseconds).
Usage: clip_lengths.py OUT.cpp CLIP.wav..."""
import os
import sys
import wave


def main(out, clips):
    rows = []
    for path in sorted(clips):
        with wave.open(path, "rb") as w:
            ms = w.getnframes() * 1_000_000 // w.getframerate() // 1000
        rows.append(f'    {{"{os.path.splitext(os.path.basename(path))[0]}", {ms}}},')
    text = "\n".join([
        "// Written by web/tools/clip_lengths.py from the desktop's WAVE files; not to be edited.",
        '#include "clip_lengths.h"',
        "",
        "#include <string_view>",
        "",
        '#include "day/names.h"',
        "",
        "namespace web {",
        "namespace {",
        "struct Row {",
        "    std::string_view name;",
        "    platform::Millis ms;",
        "};",
        "constexpr Row rows[] = {",
        *rows,
        "};",
        "}  // namespace",
        "",
        "std::optional<platform::Millis> builtClipLength(day::Clip clip) {",
        "    for (const Row& row : rows)",
        "        if (row.name == day::clipName(clip)) return row.ms;",
        "    return std::nullopt;",
        "}",
        "",
        "}  // namespace web",
        "",
    ])
    with open(out, "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2:])
