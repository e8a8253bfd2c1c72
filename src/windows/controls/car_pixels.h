// Pixel rows of the two 15 x 15 car pictures seen from above: W white, K black, Y yellow, top
// row first. Standard C++ only: the desktop and the browser build their pictures from these rows.
#pragma once

#include <array>
#include <string_view>

namespace windows {

using CarRows = std::array<std::string_view, 15>;

inline constexpr CarRows carRowsEastWest{
    "WKKKKKWWWKKKKKW", "WKKKKKWWWKKKKKW", "WWWKWWWWWWWKWWW", "WWKKKKKKKKKKKWW", "WKYYYYYYYYYYYKW",
    "KYYYYYYYYYYYYYK", "KYYYYYYYYYYYYYK", "KYYYYYYYYYYYYYK", "KYYYYYYYYYYYYYK", "KYYYYYYYYYYYYYK",
    "WKYYYYYYYYYYYKW", "WWKKKKKKKKKKKWW", "WWWKWWWWWWWKWWW", "WKKKKKWWWKKKKKW", "WKKKKKWWWKKKKKW",
};

inline constexpr CarRows carRowsNorthSouth{
    "WWWWWKKKKKWWWWW", "KKWWKYYYYYKWWKK", "KKWKYYYYYYYKWKK", "KKKKYYYYYYYKKKK", "KKWKYYYYYYYKWKK",
    "KKWKYYYYYYYKWKK", "WWWKYYYYYYYKWWW", "WWWKYYYYYYYKWWW", "WWWKYYYYYYYKWWW", "KKWKYYYYYYYKWKK",
    "KKWKYYYYYYYKWKK", "KKKKYYYYYYYKKKK", "KKWKYYYYYYYKWKK", "KKWWKYYYYYKWWKK", "WWWWWKKKKKWWWWW",
};

}  // namespace windows
