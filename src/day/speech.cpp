// The screen reader's sentences about blocks and about the day's events.
#include "speech.h"

#include <algorithm>


namespace day {
namespace {

// One pizza has a message of its own. Any other number, 0 too, takes the counted one, so callers
// that may have none go through pizzasOrNone.
Message pizzas(int n) { return n == 1 ? worded(MessageId::onePizza) : worded(MessageId::pizzas, {figure(n)}); }
Message pizzasOrNone(int n) { return n == 0 ? worded(MessageId::noPizzas) : pizzas(n); }

// Compares whole orders, not just their blocks.
bool holds(const std::vector<Order>& orders, const Order& o) { return std::find(orders.begin(), orders.end(), o) != orders.end(); }

}  // namespace

Message blockName(Block b) { return worded(MessageId::block, {figure(b.x), figure(b.y)}); }

// Collects what stands on the block in a fixed order (order, shop, car) and joins it as one list,
// so a block with an order and the car on it tells both. "Empty" is said only when nothing else
// was found.
Message describeBlock(const Day& day, Block b) {
    std::vector<Message> parts;
    if (const Order* order = day.state().findOrder(b))
        parts.push_back(worded(MessageId::orderPhoned, {pizzas(order->pizzas), clockFigure(order->minute)}));
    const MapMarks marks = day.marks();
    if (marks.home == b) parts.push_back(worded(MessageId::yourShop));
    // The car's mark keeps a block even while the car is not shown, so the position alone is not
    // enough.
    if (marks.carVisible && marks.car == b) parts.push_back(worded(MessageId::theCar));
    if (parts.empty()) parts.push_back(worded(MessageId::emptyBlock));
    return worded(MessageId::blockHolds,
                  {worded(MessageId::mapBlock, {figure(b.x), figure(b.y)}), worded(MessageId::list, std::move(parts))});
}

Message spokenOrder(const Order& order) {
    return worded(MessageId::orderEntry, {clockFigure(order.minute), blockName(order.block), pizzas(order.pizzas)});
}

// Answers from the current state alone and changes nothing. Each case returns its own sentence.
Message statusReport(const Day& day, Status what) {
    const DayState& s = day.state();
    const Message now = clockFigure(s.gameMinutes());
    // Used for both ends of a drive, since the target or the car's present block may be the shop.
    const auto where = [&](Block b) { return b == s.home ? worded(MessageId::yourShop) : blockName(b); };
    switch (what) {
    case Status::clock:
        // Before a day has placed the shop the answer is the opening time, 6:00, as on the main
        // window's clock.
        return worded(MessageId::timeNow, {s.shopPlaced() ? now : clockFigure(DayStartHour, 0)});
    case Status::car:
        if (!s.dayInProgress()) return worded(MessageId::dayNotStarted);
        // Driving is tested before position: a car on the move may still be on the shop's block
        // and must not be reported as standing there.
        if (s.car == CarPhase::driving)
            return worded(MessageId::carDrivingTo, {where(s.target), where(s.carAt), pizzasOrNone(s.carPizzas)});
        // Covers the car at the shop both empty and loaded; the count tells them apart.
        if (s.carAt == s.home) return worded(MessageId::carAtShop, {pizzasOrNone(s.carPizzas)});
        return worded(MessageId::carStandsAt, {blockName(s.carAt), pizzasOrNone(s.carPizzas)});
    case Status::oven:
        if (s.baking)
            return worded(MessageId::ovenBaking, {pizzas(s.ovenMessage.pizzas), clockFigure(s.ovenMessage.outAtMinute),
                                                  pizzasOrNone(s.pizzasReady)});
        return worded(MessageId::ovenEmpty, {pizzasOrNone(s.pizzasReady)});
    case Status::phase:
        switch (s.phase) {
        case DayPhase::idle: return worded(MessageId::dayNotStarted);
        case DayPhase::running: return worded(MessageId::dayRunning, {now});
        case DayPhase::paused: return worded(MessageId::dayPausedStatus, {now});
        }
        break;
    }
    // Reached only if what or the phase holds no named enum value.
    return figure("");
}

// Takes a snapshot with its own list of orders, so it can be kept and compared after the day has
// moved on.
DayDigest digest(const Day& day) {
    const DayState& s = day.state();
    DayDigest d;
    d.orders = day.orders();
    d.phase = s.phase;
    d.dayRunning = s.dayInProgress();
    d.resultsShown = day.windows().resultsWindow != WindowState::notLoaded;
    // True from the start of a day until the car is loaded, and again once it is home.
    // announcements looks for the change to true.
    d.carHomeEmpty = d.dayRunning && s.car == CarPhase::waitingAtShop;
    // Kept so that announcements can tell a delivered order from a lost one.
    d.car = s.carAt;
    d.onTime = s.onTimePizzas;
    d.late = s.latePizzas;
    d.missed = s.missedPizzas;
    d.baked = s.pizzasBaked;
    d.ready = s.pizzasReady;
    return d;
}

// Compares two snapshots and words the differences; it remembers nothing, so the caller keeps the
// earlier digest. Changes between the two are summed: on-time pizzas going from 2 to 5 are told as
// one delivery of 3.
std::vector<Message> announcements(const DayDigest& before, const DayDigest& after) {
    std::vector<Message> said;
    // A new day starts from nothing: its first order is news, the reset counters are not.
    const bool sameDay = before.dayRunning && after.dayRunning;

    // The day's life first: what follows happened in it. Stop is the day's end, below.
    if (after.phase != before.phase) {
        // Leaving idle is tested first, or a fresh start would be told as going on after a pause.
        // A change to idle says nothing here.
        if (before.phase == DayPhase::idle) said.push_back(worded(MessageId::dayStarted));
        else if (after.phase == DayPhase::paused) said.push_back(worded(MessageId::dayPaused));
        else if (after.phase == DayPhase::running) said.push_back(worded(MessageId::dayResumed));
    }

    const int onTime = after.onTime - before.onTime, late = after.late - before.late;
    if (sameDay && onTime > 0) said.push_back(worded(MessageId::deliveredOnTime, {pizzas(onTime)}));
    if (sameDay && late > 0) said.push_back(worded(MessageId::deliveredLate, {pizzas(late)}));

    // The counter tells that something expired but not which order, so the lost ones are found by
    // looking for orders that have left the board.
    if (sameDay && after.missed > before.missed)
        for (const Order& o : before.orders) {
            // A delivery also takes an order off the board. If (6,5) and (12,3) both went, pizzas
            // were delivered and the car is at (6,5), only (12,3) is told as lost.
            const bool delivered = (onTime > 0 || late > 0) && o.block == after.car;
            if (!holds(after.orders, o) && !delivered)
                said.push_back(worded(MessageId::orderLost, {pizzas(o.pizzas), blockName(o.block)}));
        }

    // Needs only the later moment to be in a day: when the earlier one was not, every open order
    // counts as new.
    if (after.dayRunning)
        for (const Order& o : after.orders)
            if (!sameDay || !holds(before.orders, o))
                said.push_back(worded(MessageId::newOrder, {pizzas(o.pizzas), blockName(o.block)}));

    // Tells all the pizzas now ready, not the size of the batch.
    if (sameDay && after.baked > before.baked) said.push_back(worded(MessageId::pizzasBakedReady, {figure(after.ready)}));
    if (sameDay && after.carHomeEmpty && !before.carHomeEmpty) said.push_back(worded(MessageId::carBack));
    // Does not ask for sameDay, since the day may no longer be in progress when its results
    // appear.
    if (after.resultsShown && !before.resultsShown) said.push_back(worded(MessageId::dayOver));
    return said;
}

}  // namespace day
