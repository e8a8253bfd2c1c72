// The order board's 20-character entries: written when a call comes, read back for expiry,
// delivery and drawing.
#pragma once

#include <string>
#include <string_view>

namespace day {

// " 6:05   (12,3)     2": clock text right-aligned in 5, the location ending in column 14, the
// count in signed number text in columns 19-20.
std::string OrderBoardEntry(std::string_view clock, int x, int y, int count);

struct EntryFields {
    int time;  // minutes since midnight
    int x, y;
};
EntryFields readEntry(std::string_view entry);

}  // namespace day
