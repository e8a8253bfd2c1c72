// Pixel rows of the two 15 x 15 car pictures seen from above: W white, K black, Y yellow, top
// row first. Standard C++ only: the desktop and the browser build their pictures from these rows.
// The yellow body has a black outline two pixels wide (it was one pixel at first), so that
// at 1x the car stands out from the white map: every pixel of it that meets the map is black
// (21:1), and the yellow (1.07:1 against white) never meets the map.
#pragma once

#include <array>
#include <string_view>

namespace midend {

using CarRows = std::array<std::string_view, 15>;

inline constexpr CarRows carRowsEastWest{
    "WKKKKKWWWKKKKKW", "WKKKKKWWWKKKKKW", "WWWKWWWWWWWKWWW", "WWKKKKKKKKKKKWW", "WKKKKKKKKKKKKKW",
    "KKYYYYYYYYYYYKK", "KKYYYYYYYYYYYKK", "KKYYYYYYYYYYYKK", "KKYYYYYYYYYYYKK", "KKYYYYYYYYYYYKK",
    "WKKKKKKKKKKKKKW", "WWKKKKKKKKKKKWW", "WWWKWWWWWWWKWWW", "WKKKKKWWWKKKKKW", "WKKKKKWWWKKKKKW",
};

inline constexpr CarRows carRowsNorthSouth{
    "WWWWWKKKKKWWWWW", "KKWWKKKKKKKWWKK", "KKWKKYYYYYKKWKK", "KKKKKYYYYYKKKKK", "KKWKKYYYYYKKWKK",
    "KKWKKYYYYYKKWKK", "WWWKKYYYYYKKWWW", "WWWKKYYYYYKKWWW", "WWWKKYYYYYKKWWW", "KKWKKYYYYYKKWKK",
    "KKWKKYYYYYKKWKK", "KKKKKYYYYYKKKKK", "KKWKKYYYYYKKWKK", "KKWWKKKKKKKWWKK", "WWWWWKKKKKWWWWW",
};

}  // namespace midend
