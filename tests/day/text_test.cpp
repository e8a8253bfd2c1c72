// Text forms and number rules, as tables of cases.
#include <gtest/gtest.h>

#include "day/text.h"

using namespace day;

TEST(TextForms, CoordClockCountDigit) {
    EXPECT_EQ(coordText({1, 1}), "(1,1)");
    EXPECT_EQ(coordText({20, 20}), "(20,20)");
    EXPECT_EQ(coordText({20, 3}), "(20,3)");
    EXPECT_EQ(clockText(6, 0), "6:00");
    EXPECT_EQ(clockText(9, 5), "9:05");
    EXPECT_EQ(clockText(10, 45), "10:45");
    EXPECT_EQ(countText(0), "0");
    EXPECT_EQ(digitText(0), "");
    EXPECT_EQ(digitText(3), "3");
}

TEST(TextForms, MoneyGroupsThousandsAndSignsNegatives) {
    const std::pair<int, const char*> cases[] = {
        {0, "$0"}, {85, "$85"}, {999, "$999"}, {1000, "$1,000"}, {1250, "$1,250"},
        {-3, "-$3"}, {-15, "-$15"}, {-1000, "-$1,000"}, {32767, "$32,767"}, {-32768, "-$32,768"},
    };
    for (auto [amount, text] : cases) EXPECT_EQ(moneyText(amount), text) << amount;
}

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

TEST(NumberRules, MileageTenthsRoundHalvesToEven) {
    const std::pair<int, int> cases[] = {{25, 2}, {35, 4}, {150, 15}, {0, 0}, {4, 0}, {5, 0}, {6, 1}, {15, 2}, {45, 4}, {2005, 200}};
    for (auto [units, cost] : cases) EXPECT_EQ(tenthRoundedHalfEven(units), cost) << units;
}
