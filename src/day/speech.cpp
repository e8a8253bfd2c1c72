// The screen reader's sentences about blocks and about the day's events.
#include "speech.h"

#include <algorithm>


namespace day {
namespace {

Message pizzas(int n) { return n == 1 ? worded(MessageId::onePizza) : worded(MessageId::pizzas, {figure(n)}); }

bool holds(const std::vector<Order>& orders, const Order& o) { return std::find(orders.begin(), orders.end(), o) != orders.end(); }

}  // namespace

Message blockName(Block b) { return worded(MessageId::block, {figure(b.x), figure(b.y)}); }

Message describeBlock(const Day& day, Block b) {
    std::vector<Message> parts;
    if (const Order* order = day.state().findOrder(b))
        parts.push_back(worded(MessageId::orderPhoned, {pizzas(order->pizzas), clockFigure(order->minute)}));
    const MapMarks marks = day.marks();
    if (marks.home == b) parts.push_back(worded(MessageId::yourShop));
    if (marks.carVisible && marks.car == b) parts.push_back(worded(MessageId::theCar));
    if (parts.empty()) parts.push_back(worded(MessageId::emptyBlock));
    return worded(MessageId::blockHolds, {blockName(b), worded(MessageId::list, std::move(parts))});
}

Message spokenOrder(const Order& order) {
    return worded(MessageId::orderEntry, {clockFigure(order.minute), blockName(order.block), pizzas(order.pizzas)});
}

DayDigest digest(const Day& day) {
    const DayState& s = day.state();
    DayDigest d;
    d.orders = day.orders();
    d.dayRunning = s.dayInProgress();
    d.resultsShown = day.windows().resultsWindow != WindowState::notLoaded;
    d.carHomeEmpty = d.dayRunning && s.car == CarPhase::waitingAtShop;
    d.car = s.carAt;
    d.onTime = s.onTimePizzas;
    d.late = s.latePizzas;
    d.missed = s.missedPizzas;
    d.baked = s.pizzasBaked;
    d.ready = s.pizzasReady;
    return d;
}

std::vector<Message> announcements(const DayDigest& before, const DayDigest& after) {
    std::vector<Message> said;
    // A new day starts from nothing: its first order is news, the reset counters are not.
    const bool sameDay = before.dayRunning && after.dayRunning;

    const int onTime = after.onTime - before.onTime, late = after.late - before.late;
    if (sameDay && onTime > 0) said.push_back(worded(MessageId::deliveredOnTime, {pizzas(onTime)}));
    if (sameDay && late > 0) said.push_back(worded(MessageId::deliveredLate, {pizzas(late)}));

    if (sameDay && after.missed > before.missed)
        for (const Order& o : before.orders) {
            const bool delivered = (onTime > 0 || late > 0) && o.block == after.car;
            if (!holds(after.orders, o) && !delivered)
                said.push_back(worded(MessageId::orderLost, {pizzas(o.pizzas), blockName(o.block)}));
        }

    if (after.dayRunning)
        for (const Order& o : after.orders)
            if (!sameDay || !holds(before.orders, o))
                said.push_back(worded(MessageId::newOrder, {pizzas(o.pizzas), blockName(o.block)}));

    if (sameDay && after.baked > before.baked) said.push_back(worded(MessageId::pizzasBakedReady, {figure(after.ready)}));
    if (sameDay && after.carHomeEmpty && !before.carHomeEmpty) said.push_back(worded(MessageId::carBack));
    if (after.resultsShown && !before.resultsShown) said.push_back(worded(MessageId::dayOver));
    return said;
}

}  // namespace day
