// Order board entries: the fixed column layout made from an order.
#include <gtest/gtest.h>

#include "day/order_board.h"
#include "day/wording.h"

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
        const std::string e = englishText(orderBoardEntry(c.order));
        EXPECT_EQ(e, c.entry);
        EXPECT_EQ(e.size(), 20u);
        EXPECT_EQ(e[13], ')');
    }
}

// A language whose places are wider keeps the columns while they fit, and a space after the
// time when they do not; characters count, not bytes.
TEST(OrderBoardEntry, AWiderPlaceFormKeepsASpaceAfterTheTime) {
    const auto wide = [](const Wording& w, int) {
        return w.id == MessageId::placeForm ? std::string("(%1\u202F;\u202F%2)") : std::string(w.english);
    };
    EXPECT_EQ(wordedText(orderBoardEntry({6 * 60 + 5, {1, 3}, 2}), wide), " 6:05  (1\u202F;\u202F3)     2");
    EXPECT_EQ(wordedText(orderBoardEntry({10 * 60 + 45, {12, 13}, 2}), wide), "10:45 (12\u202F;\u202F13)     2");
}
