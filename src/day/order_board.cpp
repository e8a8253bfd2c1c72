// Writing order board entries.
#include "order_board.h"

#include "text.h"

namespace day {

std::string orderBoardEntry(const Order& order) {
    std::string entry(20, ' ');
    const std::string time = clockText(order.minute / 60, order.minute % 60);
    entry.replace(5 - time.size(), time.size(), time);
    const std::string where = coordText(order.block);
    entry.replace(14 - where.size(), where.size(), where);  // ")" in column 14
    const std::string n = signedText(order.pizzas).substr(0, 2);
    entry.replace(20 - n.size(), n.size(), n);
    return entry;
}

}  // namespace day
