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

Results dayResults(const DayState& s, const std::string& clock) {
    const int onTimeSales = s.OnTimePizzas * 10;
    const int lateSales = s.LatePizzas * 5;
    const int bakingCost = s.PizzasBaked * 3;
    const int mileageCost = tenthRoundedHalfEven(s.UnitsDriven);
    const int missedCost = s.MissedPizzas;
    const int costs = bakingCost + mileageCost + missedCost;
    const int profit = s.Sales - costs;

    Results r;
    r.labels = {
        {"lblEnd", "End - " + clock},
        {"lblOnTime", signedText(s.OnTimePizzas) + " On-Time Deliveries"},
        {"lblLate", signedText(s.LatePizzas) + " Late Deliveries"},
        {"lblOnTimeSales", moneyText(onTimeSales)},
        {"lblLateSales", moneyText(lateSales)},
        {"lblSales", moneyText(s.Sales)},
        {"lblBaked", signedText(s.PizzasBaked) + " Pizzas Baked"},
        {"lblMiles", signedText(s.UnitsDriven) + " Units Driven"},
        {"lblMissed", signedText(s.MissedPizzas) + " Missed Deliveries"},
        {"lblBakedSales", moneyText(bakingCost)},
        {"lblMileage", moneyText(mileageCost)},
        {"lblMissedCost", moneyText(missedCost)},
        {"lblCosts", moneyText(costs)},
        {"lblProfit", moneyText(profit)},
    };
    if (s.ClockHour > 6) {
        double hours = s.ClockHour - 6 + s.ClockMinute / 60.0;
        r.lblHour = moneyText(roundHalfEven(profit / hours));
    }
    return r;
}

}  // namespace day
