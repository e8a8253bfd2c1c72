// The screen reader's sentences about blocks and about the day's events.
#include "windows/access/speech.h"

#include <algorithm>

#include "windows/text/captions.h"

namespace windows {
namespace {

// Puts the day into words in two ways: blockName, describeBlock and spokenOrder phrase what holds
// now, while announcements tells what changed. For the changes, digest copies the compared values
// out of the day, so an older copy can be held against a newer one. The functions keep no state
// between calls, so the caller holds the older digest and passes it first.
QString pizzas(int n) { return n == 1 ? SpeechText::tr("1 pizza") : SpeechText::tr("%1 pizzas").arg(n); }

bool holds(const std::vector<day::Order>& orders, const day::Order& o) {
    return std::ranges::find(orders, o) != orders.end();
}

}  // namespace

QString blockName(day::Block b) { return SpeechText::tr("block %1, %2").arg(b.x).arg(b.y); }

QString describeBlock(const day::Day& day, day::Block b) {
    // A block can be several things at once, so the parts add up; "empty" is said only when none
    // applied.
    QStringList parts;
    if (const day::Order* order = day.state().findOrder(b))
        parts << SpeechText::tr("order for %1, phoned at %2").arg(pizzas(order->pizzas), clockCaption(order->minute));
    const day::MapMarks marks = day.marks();
    if (marks.home == b) parts << SpeechText::tr("your shop");
    if (marks.carVisible && marks.car == b) parts << SpeechText::tr("the car");
    if (parts.empty()) parts << SpeechText::tr("empty");
    return SpeechText::tr("%1: %2").arg(blockName(b), parts.join(QStringLiteral(", ")));
}

QString spokenOrder(const day::Order& order) {
    return SpeechText::tr("%1, %2, %3").arg(clockCaption(order.minute), blockName(order.block), pizzas(order.pizzas));
}

DayDigest digest(const day::Day& day) {
    const day::DayState& s = day.state();
    DayDigest d;
    d.orders = day.orders();
    d.dayRunning = s.dayInProgress();
    // Any window state other than notLoaded counts as shown.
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

QStringList announcements(const DayDigest& before, const DayDigest& after) {
    QStringList said;
    // A new day starts from nothing: its first order is news, the reset counters are not.
    const bool sameDay = before.dayRunning && after.dayRunning;

    // Differences of running totals, which turn negative when the counters restart; sameDay keeps
    // those from being read as news.
    const int onTime = after.onTime - before.onTime, late = after.late - before.late;
    if (sameDay && onTime > 0) said << SpeechText::tr("Delivered %1 on time").arg(pizzas(onTime));
    if (sameDay && late > 0) said << SpeechText::tr("Delivered %1 late").arg(pizzas(late));

    if (sameDay && after.missed > before.missed)
        for (const day::Order& o : before.orders) {
            // An order gone from the board counts as delivered if a delivery total rose and the
            // car stands on its block. With the car at 6, 5 and onTime up by 2, a vanished order
            // at 6, 5 is skipped, while one at 3, 4 is said to be lost.
            const bool delivered = (onTime > 0 || late > 0) && o.block == after.car;
            if (!holds(after.orders, o) && !delivered)
                said << SpeechText::tr("Order lost: %1 at %2").arg(pizzas(o.pizzas), blockName(o.block));
        }

    if (after.dayRunning)
        for (const day::Order& o : after.orders)
            if (!sameDay || !holds(before.orders, o))
                said << SpeechText::tr("New order: %1 to %2").arg(pizzas(o.pizzas), blockName(o.block));

    // A rise in baked triggers this, but the number said is the whole ready stock: baked from 4 to
    // 8 with ready at 6 says 6.
    if (sameDay && after.baked > before.baked)
        said << SpeechText::tr("The pizzas are baked: %1 ready").arg(after.ready);
    if (sameDay && after.carHomeEmpty && !before.carHomeEmpty) said << SpeechText::tr("The car is back at the shop");
    // Does not ask for sameDay, which is false once the day has stopped running.
    if (after.resultsShown && !before.resultsShown) said << SpeechText::tr("The day is over");
    return said;
}

}  // namespace windows
