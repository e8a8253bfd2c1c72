// Order board entries: the fixed column layout made from an order.
#include <gtest/gtest.h>

#include "day/order_board.h"

using namespace day;

TEST(OrderBoardEntry, FixedColumnsWithTheLocationEndingInColumn14) {
    struct Case { Order order; const char* entry; };
    const Case cases[] = {
        {{6 * 60 + 5, {12, 3}, 2}, " 6:05   (12,3)     2"},
        {{10 * 60 + 30, {5, 17}, 4}, "10:30   (5,17)     4"},
        {{6 * 60, {1, 1}, 1}, " 6:00    (1,1)     1"},
        {{7 * 60 + 15, {20, 20}, 3}, " 7:15  (20,20)     3"},
    };
    for (const Case& c : cases) {
        const std::string e = orderBoardEntry(c.order);
        EXPECT_EQ(e, c.entry);
        EXPECT_EQ(e.size(), 20u);
        EXPECT_EQ(e[13], ')');
    }
}
