// The headless game on scripted draws: a day on the real rules, set up by the outcomes a test
// names.
#pragma once

#include "day/day.h"
#include "headless/headless_game.h"
#include "random_draws.h"

namespace test {

// Made before the game, which is handed them.
struct DrawsFirst {
    Draws draws;
};

class HeadlessDay : public DrawsFirst, public headless::HeadlessGame {
public:
    HeadlessDay() : HeadlessGame({}, &draws) {}

    // Start on the loaded main window: the shop on `shop`, and at once a call from `order` for
    // `pizzas`, with the next call a game minute later.
    void startDay(day::Block shop, day::Block order, int pizzas) {
        draws.shopAt(shop).callAt(order, pizzas);
        click(day::Button::startPause);
    }
};

}  // namespace test
