// Sales, costs and profit of a day.
#include "results.h"

#include "day_state.h"
#include "text.h"

namespace day {

// Returns a pointer into labels, so it stays good only while this Results lives and labels is not
// changed. Gives null when the label has no entry; dayResults enters every ResultLabel.
const Message* Results::find(ResultLabel wanted) const {
    for (const auto& [label, caption] : labels)
        if (label == wanted) return &caption;
    return nullptr;
}

Results dayResults(const DayState& s, Pace pace) {
    const int onTimeSales = s.onTimePizzas * OnTimePrice;
    const int lateSales = s.latePizzas * LatePrice;
    const int bakingCost = s.pizzasBaked * BakingCost;
    // Exact halves go to the even dollar: 25 blocks cost $2, 35 cost $4.
    const int mileageCost = tenthRoundedHalfEven(s.unitsDriven);  // 10 cents a block
    const int missedCost = s.missedPizzas * MissedCost;
    const int costs = bakingCost + mileageCost + missedCost;
    // Profit starts from the running total in s.sales, not from the two products above, which
    // serve only their own captions. It is below zero when the costs are higher than the sales.
    const int profit = s.sales - costs;

    // Counts have a space before a number that is not negative.
    const auto count = [](int n) { return signedCount(n); };
    const auto money = [](int dollars) { return moneyFigure(dollars); };
    using L = ResultLabel;
    Results r;
    // The entries must stay in the enum's order, which is also the window's layout order.
    r.labels = {
        {L::end, worded(MessageId::endTime, {clockFigure(s.clockHour, s.clockMinute)})},
        {L::onTime, worded(MessageId::onTimeDeliveries, {count(s.onTimePizzas)})},
        {L::late, worded(MessageId::lateDeliveries, {count(s.latePizzas)})},
        {L::onTimeSales, money(onTimeSales)},
        {L::lateSales, money(lateSales)},
        {L::sales, money(s.sales)},
        {L::baked, worded(MessageId::pizzasBaked, {count(s.pizzasBaked)})},
        {L::miles, worded(MessageId::unitsDriven, {count(s.unitsDriven)})},
        {L::missed, worded(MessageId::missedDeliveries, {count(s.missedPizzas)})},
        {L::bakedSales, money(bakingCost)},
        {L::mileage, money(mileageCost)},
        {L::missedCost, money(missedCost)},
        {L::costs, money(costs)},
        {L::profit, money(profit)},
    };
    // From 7:00 on at least one whole hour has passed, so the division below never meets zero or a
    // tiny fraction of an hour.
    if (s.clockHour > DayStartHour) {
        // Dividing by 60.0 keeps the minutes: a day ended at 9:30 lasted 3.5 hours, so a profit of
        // $70 gives $20 an hour.
        double hours = s.clockHour - DayStartHour + s.clockMinute / 60.0;
        r.hourlyProfit = money(roundHalfEven(profit / hours));
    }
    switch (pace) {
    case Pace::normal: break;
    case Pace::slow: r.pace = worded(MessageId::playedSlow); break;
    case Pace::slower: r.pace = worded(MessageId::playedSlower); break;
    }
    return r;
}

}  // namespace day
