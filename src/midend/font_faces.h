// The installed faces that draw the layout's font families: the Liberation families for Arial,
// Times New Roman, Courier New and MS Sans Serif, Comic Neue for Comic Sans MS; all have the same
// or very close metrics. Comic Neue has no Cyrillic: the player's catalogue names the face for
// Comic Sans MS, so a language written in Cyrillic takes one that has it. Standard C++ only: the
// desktop and the browser page read the same rows.
#pragma once

#include <span>
#include <string_view>

namespace midend {

struct FaceRow {
    std::string_view family;  // as the layout names it
    std::string_view face;    // in English; a catalogue may name another under faceContext
    bool translated = false;
};

inline constexpr std::string_view faceContext = "Fonts";

inline constexpr FaceRow faceRows[] = {
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    // The catalogues' entry for it, with its note to translators, is the desktop's (text/fonts.cpp).
    {"Comic Sans MS", "Comic Neue", true},
};

inline std::span<const FaceRow> faceTable() { return faceRows; }

}  // namespace midend
