// The day's accounts as the results window shows them.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "messages.h"
#include "pace.h"

namespace day {

struct DayState;

// The results window's value labels, in their layout order (the hourly profit apart).
// Their public names are in names.h.
enum class ResultLabel {
    end, onTime, late, onTimeSales, lateSales, sales, baked, miles, missed, bakedSales, mileage, missedCost,
    costs, profit,
};

struct Results {
    // Each value label with its caption, in layout order.
    std::vector<std::pair<ResultLabel, Message>> labels;
    // The hourly profit; none (and its row hidden) for a day that ended before 7:00.
    std::optional<Message> hourlyProfit;
    // Says the day was played at a slower pace than the game's own; none at the game's pace.
    std::optional<Message> pace;

    const Message* find(ResultLabel label) const;
};

// Works out sales, costs and profit at the end of a day played at `pace`.
Results dayResults(const DayState& s, Pace pace = Pace::normal);

}  // namespace day
