// Order board entries: the column layout and reading time and place back.
#include <gtest/gtest.h>

#include "day/order_board.h"

using namespace day;

TEST(OrderBoardEntry, FixedColumnsWithTheLocationEndingInColumn14) {
    struct Case { const char* clock; int x, y, n; const char* entry; };
    const Case cases[] = {
        {"6:05", 12, 3, 2, " 6:05   (12,3)     2"},
        {"10:30", 5, 17, 4, "10:30   (5,17)     4"},
        {"6:00", 1, 1, 1, " 6:00    (1,1)     1"},
        {"7:15", 20, 20, 3, " 7:15  (20,20)     3"},
    };
    for (const Case& c : cases) {
        const std::string e = OrderBoardEntry(c.clock, c.x, c.y, c.n);
        EXPECT_EQ(e, c.entry);
        EXPECT_EQ(e.size(), 20u);
        EXPECT_EQ(e[13], ')');
    }
}

TEST(OrderBoardEntry, ReadsBackTimeAndLocation) {
    const EntryFields f = readEntry(" 6:05   (12,3)     2");
    EXPECT_EQ(f.time, 6 * 60 + 5);
    EXPECT_EQ(f.x, 12);
    EXPECT_EQ(f.y, 3);
    const EntryFields g = readEntry("10:30  (20,20)     5");
    EXPECT_EQ(g.time, 630);
    EXPECT_EQ(g.x, 20);
    EXPECT_EQ(g.y, 20);
}
