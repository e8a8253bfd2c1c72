// Text forms and number rules, as tables of cases.
#include <gtest/gtest.h>

#include "day/text.h"

using namespace day;

TEST(TextForms, ClockCountDigit) {
    EXPECT_EQ(clockText(6, 0), "6:00");
    EXPECT_EQ(clockText(9, 5), "9:05");
    EXPECT_EQ(clockText(10, 45), "10:45");
    EXPECT_EQ(countText(0), "0");
    // Zero is blank as a digit, while countText() above writes it out.
    EXPECT_EQ(digitText(0), "");
    EXPECT_EQ(digitText(3), "3");
}

// Zero and positive numbers get a space where a negative one has its minus, so 12 becomes " 12".
TEST(TextForms, SignedNumbersLeaveRoomForTheSign) {
    EXPECT_EQ(signedText(12), " 12");
    EXPECT_EQ(signedText(0), " 0");
    EXPECT_EQ(signedText(-4), "-4");
}

TEST(NumberRules, HalvesRoundToEven) {
    const std::pair<double, int> cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {-13.333, -13}, {0.4999, 0}, {22.999, 23}, {0.0, 0},
    };
    for (auto [v, n] : cases) EXPECT_EQ(roundHalfEven(v), n) << v;
}

// 25 units make 2.5 and go down to 2, while 35 make 3.5 and go up to 4. 5 units cost nothing, and
// 2005 give 200.
TEST(NumberRules, MileageTenthsRoundHalvesToEven) {
    const std::pair<int, int> cases[] = {{25, 2}, {35, 4}, {150, 15}, {0, 0}, {4, 0}, {5, 0}, {6, 1}, {15, 2}, {45, 4}, {2005, 200}};
    for (auto [units, cost] : cases) EXPECT_EQ(tenthRoundedHalfEven(units), cost) << units;
}
