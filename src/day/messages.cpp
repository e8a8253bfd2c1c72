// The English captions of the car's and the oven's messages.
#include "messages.h"

#include "text.h"

namespace day {

namespace {
std::string pizzasWord(int n) { return n != 1 ? " Pizzas" : " Pizza"; }
}

std::string carMessageText(const CarMessage& m) {
    using Kind = CarMessage::Kind;
    using Outcome = CarMessage::Outcome;
    switch (m.kind) {
    case Kind::none: return "";
    case Kind::readyAtShop: return "Car at Crustopolis:\r" + coordText(m.block);
    case Kind::goingTo: return "Car Going To:\r" + coordText(m.block);
    case Kind::returning: return "Car Returning\rTo Crustopolis:\r" + coordText(m.block);
    case Kind::backAtShop: return "Car at Crustopolis\r" + coordText(m.block);
    case Kind::atBlock: break;
    }
    std::string text = "Car at " + coordText(m.block);
    switch (m.outcome) {
    case Outcome::none: break;
    case Outcome::noPizzaWanted: text += "\rNo Pizza Wanted"; break;
    case Outcome::notEnoughPizzas: text += "\rNot Enough Pizzas"; break;
    case Outcome::deliveredOnTime:
    case Outcome::deliveredLate:
        text += "\rDelivered" + signedText(m.pizzas) + pizzasWord(m.pizzas);
        text += m.outcome == Outcome::deliveredLate ? "\rLate Delivery!" : "\rOn-Time Delivery";
        break;
    }
    return text;
}

std::string ovenMessageText(const OvenMessage& m) {
    return countText(m.pizzas) + pizzasWord(m.pizzas) + "\rOut At " + clockText(m.outAtMinute / 60, m.outAtMinute % 60);
}

}  // namespace day
