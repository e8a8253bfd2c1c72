// The day's accounts as the results window shows them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace day {

struct DayState;

// The day's figures the texts are made from, for the windows to word in the player's language.
struct ResultCounts {
    int endHour = 0, endMinute = 0;
    int onTimePizzas = 0, latePizzas = 0, pizzasBaked = 0, unitsDriven = 0, missedPizzas = 0;
};

struct Results {
    ResultCounts counts;
    // Value labels of the results window in their layout order, with their captions.
    std::vector<std::pair<std::string, std::string>> labels;
    // The hourly profit; none (and its row hidden) for a day that ended before 7:00.
    std::optional<std::string> hourlyProfit;

    const std::string* find(std::string_view name) const;
};

// Works out sales, costs and profit at the end of a day.
Results dayResults(const DayState& s);

}  // namespace day
