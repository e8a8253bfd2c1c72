// Writing order board entries.
#include "order_board.h"

namespace day {

Message orderBoardEntry(const Order& order) {
    return worded(MessageId::boardEntry, {clockFigure(order.minute), placeFigure(order.block), signedCount(order.pizzas)});
}

}  // namespace day
