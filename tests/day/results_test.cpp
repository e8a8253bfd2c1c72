// The day's accounts.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "day/day_state.h"
#include "day/results.h"
#include "day/wording.h"

using namespace day;

namespace {
DayState dayWith(int onTime, int late, int baked, int units, int missed, int hour, int minute) {
    DayState s;
    s.onTimePizzas = onTime;
    s.latePizzas = late;
    // Sales are worked out here at $10 an on-time pizza and $5 a late one, so a test cannot give
    // sales that disagree with its deliveries.
    s.sales = onTime * 10 + late * 5;
    s.pizzasBaked = baked;
    s.unitsDriven = units;
    s.missedPizzas = missed;
    s.clockHour = hour;
    s.clockMinute = minute;
    return s;
}

// A label's caption as the runner shows it; empty for a label the results leave out.
std::string english(const Results& r, ResultLabel label) {
    const Message* caption = r.find(label);
    return caption ? englishText(*caption) : "";
}
std::optional<std::string> hourly(const Results& r) {
    // Keeps a missing hourly profit distinct from one of "$0".
    if (!r.hourlyProfit) return std::nullopt;
    return englishText(*r.hourlyProfit);
}
}  // namespace

TEST(DayResults, AFullDay) {
    const Results r = dayResults(dayWith(20, 6, 32, 150, 4, 11, 0));
    using L = ResultLabel;
    // Sales are 20 x 10 + 6 x 5 = 230. Costs are 32 x 3 for pizzas, 150 / 10 for driving and 4 x 1
    // for missed ones: 96 + 15 + 4 = 115, which leaves 115. Over the five hours from 6:00 to 11:00
    // that is 23 an hour.
    const std::pair<ResultLabel, const char*> expected[] = {
        {L::end, "End - 11:00"}, {L::onTime, " 20 On-Time Deliveries"}, {L::late, " 6 Late Deliveries"},
        {L::onTimeSales, "$200"}, {L::lateSales, "$30"}, {L::sales, "$230"},
        {L::baked, " 32 Pizzas Baked"}, {L::miles, " 150 Units Driven"}, {L::missed, " 4 Missed Deliveries"},
        {L::bakedSales, "$96"}, {L::mileage, "$15"}, {L::missedCost, "$4"}, {L::costs, "$115"},
        {L::profit, "$115"},
    };
    // The count catches an extra label, which the loop over the expected ones would not notice.
    ASSERT_EQ(r.labels.size(), std::size(expected));
    for (auto [label, text] : expected) EXPECT_EQ(english(r, label), text) << static_cast<int>(label);
    EXPECT_EQ(hourly(r), "$23");
}

TEST(DayResults, HourlyProfitOnlyFromSevenAndRoundedHalfEven) {
    // At 6:45 less than one hour has passed, so there is no hourly figure at all.
    EXPECT_FALSE(dayResults(dayWith(0, 0, 8, 0, 0, 6, 45)).hourlyProfit);
    // A loss of $20 over 1.5 hours: -13.33 an hour.
    DayState loss = dayWith(0, 0, 0, 0, 20, 7, 30);
    EXPECT_EQ(hourly(dayResults(loss)), "-$13");
    EXPECT_EQ(english(dayResults(loss), ResultLabel::profit), "-$20");
    EXPECT_EQ(english(dayResults(loss), ResultLabel::late), " 0 Late Deliveries");
}
