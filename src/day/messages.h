// The car's and the oven's messages as values, and their English captions. The windows show
// the same values in the player's language; the rules keep the English text as the caption.
#pragma once

#include <string>

#include "geometry.h"

namespace day {

struct CarMessage {
    enum class Kind {
        none,       // before the first day
        readyAtShop,  // a new day: "Car at Crustopolis:" and the shop
        goingTo,      // "Car Going To:" and the target
        returning,    // "Car Returning", "To Crustopolis:" and the shop
        backAtShop,   // "Car at Crustopolis" and the shop
        atBlock,      // "Car at" the block, and what happened there
    };
    enum class Outcome { none, noPizzaWanted, notEnoughPizzas, deliveredOnTime, deliveredLate };

    Kind kind = Kind::none;
    Block block{0, 0};  // the shop, the target, or the block the car stands on
    Outcome outcome = Outcome::none;
    int pizzas = 0;  // delivered, for the two delivered outcomes
    bool operator==(const CarMessage&) const = default;
};

// The oven's message while a batch bakes: how many and when they come out.
struct OvenMessage {
    int pizzas = 0;
    int outAtMinute = 0;  // minutes since midnight
    bool operator==(const OvenMessage&) const = default;
};

// Lines are separated by a single carriage return.
std::string carMessageText(const CarMessage& m);
std::string ovenMessageText(const OvenMessage& m);

}  // namespace day
