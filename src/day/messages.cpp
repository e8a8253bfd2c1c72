// Making messages, and the car's and the oven's captions from their values.
#include "messages.h"

namespace day {

// These builders only pack an id with its values, and no wording is chosen here. Aggregate order
// matters: id, args, text, numbers. carCaption and ovenCaption combine the builders into nested
// messages, so numbers stay numbers until a front end writes them out.
Message figure(std::string text) { return {MessageId::figure, {}, std::move(text), {}}; }

Message figure(int n) { return {MessageId::count, {}, {}, {n, 0}}; }

Message signedCount(int n) { return {MessageId::signedCount, {}, {}, {n, 0}}; }

Message clockFigure(int hour, int minute) { return {MessageId::clock, {}, {}, {hour, minute}}; }

// Minute 365 of the day splits into 365 / 60 = 6 and 365 % 60 = 5, shown as 6:05.
Message clockFigure(int minuteOfDay) { return clockFigure(minuteOfDay / 60, minuteOfDay % 60); }

Message moneyFigure(int dollars) { return {MessageId::money, {}, {}, {dollars, 0}}; }

Message placeFigure(Block b) { return {MessageId::place, {}, {}, {b.x, b.y}}; }

Message worded(MessageId id, std::vector<Message> args) { return {id, std::move(args), {}, {}}; }

Message lines(std::vector<Message> lines) { return worded(MessageId::lines, std::move(lines)); }

Message carCaption(const CarMessage& m) {
    using Kind = CarMessage::Kind;
    using Outcome = CarMessage::Outcome;
    const Message where = placeFigure(m.block);
    // Every kind except atBlock returns a finished caption here; atBlock breaks out to have its
    // outcome lines added below.
    switch (m.kind) {
    case Kind::none: return figure("");
    case Kind::readyAtShop: return worded(MessageId::carReadyAtShop, {where});
    case Kind::goingTo: return worded(MessageId::carGoingTo, {where});
    case Kind::returning: return worded(MessageId::carReturning, {where});
    case Kind::backAtShop: return worded(MessageId::carBackAtShop, {where});
    case Kind::atBlock: break;
    }
    // The place comes first and the outcome follows. A late delivery of 3 pizzas gives three
    // lines: the place, the count and the lateness. With no outcome the list holds the place
    // alone.
    std::vector<Message> said{worded(MessageId::carAt, {where})};
    switch (m.outcome) {
    case Outcome::none: break;
    case Outcome::noPizzaWanted: said.push_back(worded(MessageId::noPizzaWanted)); break;
    case Outcome::notEnoughPizzas: said.push_back(worded(MessageId::notEnoughPizzas)); break;
    case Outcome::deliveredOnTime:
    case Outcome::deliveredLate:
        // A single pizza has its own wording, which takes no argument; other counts are passed in
        // to fill one.
        said.push_back(m.pizzas == 1 ? worded(MessageId::deliveredOnePizza)
                                     : worded(MessageId::deliveredPizzas, {figure(m.pizzas)}));
        said.push_back(worded(m.outcome == Outcome::deliveredLate ? MessageId::lateDelivery : MessageId::onTimeDelivery));
        break;
    }
    return lines(std::move(said));
}

Message ovenCaption(const OvenMessage& m) {
    const Message out = clockFigure(m.outAtMinute);
    if (m.pizzas == 1) return worded(MessageId::ovenOnePizza, {out});
    // Argument order is count, then time, while the one-pizza wording above takes the time as its
    // first argument.
    return worded(MessageId::ovenPizzas, {figure(m.pizzas), out});
}

}  // namespace day
