// Typed ids of the layouts' widgets that the code finds and the day's own ids (day::El,
// day::Button, day::Spinner) do not cover, each named by what the widget does.
#pragma once

#include <string_view>

namespace midend {

enum class WidgetId {
    // The main window.
    cityMap, orderBoard, orderBoardHeading, clockFrame, salesFrame, readyFrame, carCountCaption,
    carSidePicture, eastWestCarPicture, northSouthCarPicture,
    // The About window.
    logo, aboutText,
    // The results window. Its Return has an id here because day::Button::resultsReturn has no
    // public name: a script cannot click it.
    title, startTime, salesHeading, costsHeading, leftPizzaPicture, rightPizzaPicture, endTime, paceNote,
    onTimeCount, onTimeSales, lateCount, lateSales, totalSalesCaption, totalSales, bakedCount,
    bakingCost, unitsDriven, mileageCost, missedCount, missedCost, totalCostsCaption, totalCosts,
    profitCaption, profit, hourlyProfitCaption, hourlyProfit, resultsReturnButton,
};

// The widget's name in its window's layout table, which is also its objectName.
std::string_view layoutName(WidgetId id);

}  // namespace midend
