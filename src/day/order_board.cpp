// Writing and reading order board entries.
#include "order_board.h"

#include "text.h"

namespace day {

std::string OrderBoardEntry(std::string_view clock, int x, int y, int count) {
    std::string entry(20, ' ');
    std::string time(clock.substr(0, 5));
    entry.replace(5 - time.size(), time.size(), time);
    std::string where = CoordText(x, y);
    entry.replace(14 - where.size(), where.size(), where);  // ")" in column 14
    std::string n = signedText(count).substr(0, 2);
    entry.replace(20 - n.size(), n.size(), n);
    return entry;
}

EntryFields readEntry(std::string_view entry) {
    auto from = [&](std::size_t pos) { return pos == std::string_view::npos ? 0 : readNumber(entry.substr(pos + 1)); };
    int hours = readNumber(entry.substr(0, 2));
    int minutes = entry.size() > 3 ? readNumber(entry.substr(3, 2)) : 0;
    return {60 * hours + minutes, from(entry.find('(')), from(entry.find(','))};
}

}  // namespace day
