// The draws a test asks for give that very outcome through the real rules, up to the edges of
// what the rules can draw; and an outcome they can never draw is refused, not quietly bent.
#include <gtest/gtest.h>

#include <stdexcept>

#include "day/day.h"
#include "lib/random_draws.h"
#include "platform/timer_engine.h"

namespace {

using day::Block;

TEST(Draws, GiveTheShopTheCallAndTheWaitsAskedFor) {
    // The edge blocks of the shop and of calls, both ends of each delay, and every order size.
    struct Case { Block shop; int firstCallMs; Block order; int pizzas; int nextCallMs; };
    const Case cases[] = {
        {{2, 2}, 0, {1, 1}, 1, 2500},        {{19, 19}, 5000, {20, 20}, 5, 20000},
        {{2, 19}, 1, {1, 20}, 2, 2501},      {{19, 2}, 4999, {20, 1}, 3, 19999},
        {{9, 10}, 2500, {3, 5}, 4, 19825},   {{11, 11}, 2500, {12, 11}, 3, 7500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "shop " << c.shop.x << "," << c.shop.y << ", order " << c.order.x
                                          << "," << c.order.y);
        test::Draws draws;
        draws.shopAt(c.shop, c.firstCallMs).callAt(c.order, c.pizzas, c.nextCallMs);
        day::Effects fx;
        platform::VirtualClock clock;
        platform::TimerEngine timers(clock);
        day::Day d(fx, timers, draws);
        d.click(day::Button::aboutOk);
        d.click(day::Button::startPause);
        EXPECT_EQ(d.state().home, c.shop);
        EXPECT_EQ(timers.interval(day::TimerId::phone), c.firstCallMs);

        d.tick(day::TimerId::phone);
        ASSERT_EQ(d.orders().size(), 1u);
        EXPECT_EQ(d.orders()[0], (day::Order{6 * 60, c.order, c.pizzas}));
        const day::DayState& s = d.state();
        EXPECT_EQ(s.phonePeriodsLeft * day::GameMinuteMs + s.pause.phoneRemainder, c.nextCallMs);
        EXPECT_EQ(draws.left(), 0u) << "every number drawn, none more";
    }
}

TEST(Draws, RefuseWhatTheRulesNeverDraw) {
    test::Draws draws;
    EXPECT_THROW(draws.shopAt({1, 10}), std::out_of_range) << "the shop is never on the edge";
    EXPECT_THROW(draws.shopAt({10, 20}), std::out_of_range);
    EXPECT_THROW(draws.shopAt({9, 10}, 5001), std::out_of_range);
    EXPECT_THROW(draws.callAt({0, 5}, 1), std::out_of_range);
    EXPECT_THROW(draws.callAt({5, 21}, 1), std::out_of_range);
    EXPECT_THROW(draws.callAt({5, 5}, 6), std::out_of_range);
    EXPECT_THROW(draws.callAt({5, 5}, 1, 2499), std::out_of_range);
    EXPECT_THROW(draws.callAt({5, 5}, 1, 20001), std::out_of_range);
    EXPECT_EQ(draws.left(), 0u);
}

}  // namespace
