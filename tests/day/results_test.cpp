// The day's accounts.
#include <gtest/gtest.h>

#include "day/day_state.h"
#include "day/results.h"

using namespace day;

namespace {
DayState dayWith(int onTime, int late, int baked, int units, int missed, int hour, int minute) {
    DayState s;
    s.onTimePizzas = onTime;
    s.latePizzas = late;
    s.sales = onTime * 10 + late * 5;
    s.pizzasBaked = baked;
    s.unitsDriven = units;
    s.missedPizzas = missed;
    s.clockHour = hour;
    s.clockMinute = minute;
    return s;
}
}  // namespace

TEST(DayResults, AFullDay) {
    const Results r = dayResults(dayWith(20, 6, 32, 150, 4, 11, 0));
    const std::pair<const char*, const char*> expected[] = {
        {"lblEnd", "End - 11:00"}, {"lblOnTime", " 20 On-Time Deliveries"}, {"lblLate", " 6 Late Deliveries"},
        {"lblOnTimeSales", "$200"}, {"lblLateSales", "$30"}, {"lblSales", "$230"},
        {"lblBaked", " 32 Pizzas Baked"}, {"lblMiles", " 150 Units Driven"}, {"lblMissed", " 4 Missed Deliveries"},
        {"lblBakedSales", "$96"}, {"lblMileage", "$15"}, {"lblMissedCost", "$4"}, {"lblCosts", "$115"},
        {"lblProfit", "$115"},
    };
    for (auto [name, text] : expected) {
        ASSERT_TRUE(r.find(name)) << name;
        EXPECT_EQ(*r.find(name), text) << name;
    }
    EXPECT_EQ(r.hourlyProfit, "$23");
}

TEST(DayResults, HourlyProfitOnlyFromSevenAndRoundedHalfEven) {
    EXPECT_FALSE(dayResults(dayWith(0, 0, 8, 0, 0, 6, 45)).hourlyProfit);
    // A loss of $20 over 1.5 hours: -13.33 an hour.
    DayState loss = dayWith(0, 0, 0, 0, 20, 7, 30);
    EXPECT_EQ(dayResults(loss).hourlyProfit, "-$13");
    EXPECT_EQ(*dayResults(loss).find("lblProfit"), "-$20");
    EXPECT_EQ(*dayResults(loss).find("lblLate"), " 0 Late Deliveries");
}
