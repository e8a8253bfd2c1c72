// The screen reader's sentences about blocks and about the day's events.
#include "speech.h"

#include <algorithm>

#include "day/text.h"

namespace windows {
namespace {

std::string blockName(day::Block b) { return "block " + std::to_string(b.x) + ", " + std::to_string(b.y); }

std::string pizzas(int n) { return std::to_string(n) + (n == 1 ? " pizza" : " pizzas"); }

// Compares whole orders, not just their blocks.
bool holds(const std::vector<day::Order>& orders, const day::Order& o) {
    return std::ranges::find(orders, o) != orders.end();
}

}  // namespace

// Names what stands on the block in a fixed order (order, shop, car), for example "block 3, 4:
// your shop, the car".
std::string describeBlock(const day::Day& day, day::Block b) {
    std::vector<std::string> parts;
    if (const day::Order* order = day.state().findOrder(b)) {
        // Minutes are split into hours and minutes: 425 gives 7 and 5.
        const int at = order->minute;
        parts.push_back("order for " + pizzas(order->pizzas) + ", phoned at " + day::clockText(at / 60, at % 60));
    }
    const day::MapMarks& marks = day.marks();
    // The marks hold pixel positions, so the block's own rectangle is worked out and compared. The
    // car is therefore named only where its corner matches this block's exactly.
    if (day::markerRect(b).left == marks.homeLeft && day::markerRect(b).top == marks.homeTop) parts.push_back("your shop");
    if (marks.carVisible && day::carRect(b).left == marks.carLeft && day::carRect(b).top == marks.carTop)
        parts.push_back("the car");
    if (parts.empty()) parts.push_back("empty");
    std::string text = blockName(b) + ":";
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? ", " : " ") + parts[i];
    return text;
}

// Copies what announcements() compares, so a digest taken earlier can be set against a later one.
DayDigest digest(const day::Day& day) {
    const day::DayState& s = day.state();
    DayDigest d;
    d.orders = day.orders();
    d.dayRunning = s.dayInProgress();
    d.resultsShown = day.windows().resultsWindow != day::WindowState::notLoaded;
    d.carHomeEmpty = d.dayRunning && s.car == day::CarPhase::waitingAtShop;
    d.car = s.carAt;
    d.onTime = s.onTimePizzas;
    d.late = s.latePizzas;
    d.missed = s.missedPizzas;
    d.baked = s.pizzasBaked;
    d.ready = s.pizzasReady;
    return d;
}

// Turns the differences between two digests into sentences, deliveries first and the day's end
// last. On-time pizzas going from 4 to 7 give "Delivered 3 pizzas on time".
std::vector<std::string> announcements(const DayDigest& before, const DayDigest& after) {
    std::vector<std::string> said;
    // A new day starts from nothing: its first order is news, the reset counters are not.
    const bool sameDay = before.dayRunning && after.dayRunning;

    const int onTime = after.onTime - before.onTime, late = after.late - before.late;
    if (sameDay && onTime > 0) said.push_back("Delivered " + pizzas(onTime) + " on time");
    if (sameDay && late > 0) said.push_back("Delivered " + pizzas(late) + " late");

    if (sameDay && after.missed > before.missed)
        for (const day::Order& o : before.orders) {
            // An order leaves the list when delivered as well as when lost. If deliveries rose
            // too, the one at the car's block is taken as delivered.
            const bool delivered = (onTime > 0 || late > 0) && o.block == after.car;
            if (!holds(after.orders, o) && !delivered) said.push_back("Order lost: " + pizzas(o.pizzas) + " at " + blockName(o.block));
        }

    if (after.dayRunning)
        for (const day::Order& o : after.orders)
            if (!sameDay || !holds(before.orders, o))
                said.push_back("New order: " + pizzas(o.pizzas) + " to " + blockName(o.block));

    // A rise in the baked count triggers this, but the number spoken is all that are ready.
    if (sameDay && after.baked > before.baked)
        said.push_back("The pizzas are baked: " + std::to_string(after.ready) + " ready");
    if (sameDay && after.carHomeEmpty && !before.carHomeEmpty) said.push_back("The car is back at the shop");
    // Not tied to sameDay, so it is still said when the day has stopped running.
    if (after.resultsShown && !before.resultsShown) said.push_back("The day is over");
    return said;
}

}  // namespace windows
