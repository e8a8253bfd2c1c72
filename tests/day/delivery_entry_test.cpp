// A delivery takes its own order off the board, even when another order carries the same minute.
#include <gtest/gtest.h>

#include "day/day.h"
#include "day/wording.h"
#include "lib/random_draws.h"
#include "platform/timer_engine.h"

namespace {

std::vector<std::string> board(const day::Day& d) {
    std::vector<std::string> entries;
    for (const day::Message& entry : d.board()) entries.push_back(day::englishText(entry));
    return entries;
}

TEST(Delivery, RemovesTheEntryWhoseTimeAndPlaceMatch) {
    day::Effects fx;  // every effect does nothing
    platform::VirtualClock clock;
    platform::TimerEngine timers(clock);
    test::Draws draws;
    day::Day d(fx, timers, draws);
    // The shop at (11,11); two one-pizza calls in the same minute, at (3,3) and then (5,5).
    draws.shopAt({11, 11}).callAt({3, 3}, 1).callAt({5, 5}, 1);
    d.click(day::Button::aboutOk);
    d.click(day::Button::startPause);
    d.tick(day::TimerId::phone);  // the first call
    d.tick(day::TimerId::phone);  // its one whole period runs out with no remainder: the next call
    ASSERT_EQ(board(d), (std::vector<std::string>{" 6:00    (3,3)     1", " 6:00    (5,5)     1"}));

    d.click(day::Button::loadCar);
    d.press(96, 264);  // block (5,5)
    while (timers.enabled(day::TimerId::car)) d.tick(day::TimerId::car);

    EXPECT_EQ(d.state().onTimePizzas, 1);
    EXPECT_EQ(d.state().orderAt({5, 5}), 0);
    EXPECT_EQ(d.state().orderAt({3, 3}), 1);
    EXPECT_EQ(board(d), (std::vector<std::string>{" 6:00    (3,3)     1"}));
}

}  // namespace
