// Sales, costs and profit of a day.
#include "results.h"

#include "day_state.h"
#include "text.h"

namespace day {

const std::string* Results::find(std::string_view name) const {
    for (const auto& [label, text] : labels)
        if (label == name) return &text;
    return nullptr;
}

Results dayResults(const DayState& s) {
    const int onTimeSales = s.onTimePizzas * OnTimePrice;
    const int lateSales = s.latePizzas * LatePrice;
    const int bakingCost = s.pizzasBaked * BakingCost;
    const int mileageCost = tenthRoundedHalfEven(s.unitsDriven);  // 10 cents a block
    const int missedCost = s.missedPizzas * MissedCost;
    const int costs = bakingCost + mileageCost + missedCost;
    const int profit = s.sales - costs;

    Results r;
    r.counts = {s.clockHour, s.clockMinute, s.onTimePizzas, s.latePizzas, s.pizzasBaked, s.unitsDriven, s.missedPizzas};
    r.labels = {
        {"lblEnd", "End - " + clockText(s.clockHour, s.clockMinute)},
        {"lblOnTime", signedText(s.onTimePizzas) + " On-Time Deliveries"},
        {"lblLate", signedText(s.latePizzas) + " Late Deliveries"},
        {"lblOnTimeSales", moneyText(onTimeSales)},
        {"lblLateSales", moneyText(lateSales)},
        {"lblSales", moneyText(s.sales)},
        {"lblBaked", signedText(s.pizzasBaked) + " Pizzas Baked"},
        {"lblMiles", signedText(s.unitsDriven) + " Units Driven"},
        {"lblMissed", signedText(s.missedPizzas) + " Missed Deliveries"},
        {"lblBakedSales", moneyText(bakingCost)},
        {"lblMileage", moneyText(mileageCost)},
        {"lblMissedCost", moneyText(missedCost)},
        {"lblCosts", moneyText(costs)},
        {"lblProfit", moneyText(profit)},
    };
    if (s.clockHour > DayStartHour) {
        double hours = s.clockHour - DayStartHour + s.clockMinute / 60.0;
        r.hourlyProfit = moneyText(roundHalfEven(profit / hours));
    }
    return r;
}

}  // namespace day
