// Space on a spin button steps it round: a player with one key reaches every value.
#include <gtest/gtest.h>

#include "lib/headless_day.h"

namespace {

using day::Spinner;

TEST(StepRound, TheOvenCountGoesUpToEightThenBackToNone) {
    test::HeadlessDay game;
    game.click(day::Button::aboutOk);
    EXPECT_FALSE(game.day().reachable(Spinner::ovenCount)) << "the oven's frame is off between days";
    game.startDay({9, 10}, {3, 5}, 3);
    std::vector<int> seen;
    for (int i = 0; i < 10; ++i) {
        game.stepRound(Spinner::ovenCount);
        seen.push_back(game.day().state().ovenCount);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0, 1}));
}

TEST(StepRound, TheTargetGoesRoundTheGridFromTwentyToOne) {
    test::HeadlessDay game;
    game.click(day::Button::aboutOk);
    game.startDay({18, 19}, {3, 5}, 3);
    game.click(day::Button::loadCar);  // the target arrows come out with the loaded car
    game.stepRound(Spinner::targetX);
    game.stepRound(Spinner::targetX);
    game.stepRound(Spinner::targetX);
    game.stepRound(Spinner::targetY);
    game.stepRound(Spinner::targetY);
    EXPECT_EQ(game.day().state().target, (day::Block{1, 1}));
    EXPECT_EQ(game.day().drawn().targetShown, (day::Block{1, 1})) << "the target label follows the step";
}

}  // namespace
