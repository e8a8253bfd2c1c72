// The slow paces: a day in slow motion. Every timer runs two or three times slower, so the same
// play, with its waits stretched alike, gives the same day in game minutes; the results say so.
#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "day/names.h"
#include "day/wording.h"
#include "headless/headless_game.h"
#include "headless/random_player.h"

namespace {

using day::Pace;

// What a player sees of the day, with no real time in it.
std::string seen(const day::Day& d) {
    std::ostringstream out;
    const day::DayState& s = d.state();
    // Countdowns are given in periods and ticks, not milliseconds. A duration would be stretched
    // by the pace and make equal days look different.
    out << s.clockHour << ':' << s.clockMinute << " car " << s.carAt.x << ',' << s.carAt.y << " target "
        << s.target.x << ',' << s.target.y << " $" << s.sales << " on time " << s.onTimePizzas << " late "
        << s.latePizzas << " missed " << s.missedPizzas << " baked " << s.pizzasBaked << " driven "
        << s.unitsDriven << " ready " << s.pizzasReady << " in car " << s.carPizzas << " oven " << s.ovenCount
        << " calls in " << s.phonePeriodsLeft << " bake ticks " << s.bakeTicksLeft;
    const day::Elements elements = d.elements();
    for (int i = 0; i < day::ElementCount; ++i) {
        const auto e = static_cast<day::El>(i);
        // The first sign is for visible and the second for enabled, so "+-" is an element that is
        // shown but cannot be used.
        out << ' ' << day::elementName(e) << (elements[e].visible ? "+" : "-") << (elements[e].enabled ? "+" : "-");
        if (elements[e].caption) out << '"' << elements.caption(e) << '"';
    }
    for (const day::Message& entry : d.board()) out << " [" << day::englishText(entry) << ']';
    return out.str();
}

// One day of seeded play: presses on the map, the oven, the car, a pause; every wait is in
// tenths of a game minute, stretched by the pace.
std::vector<std::string> play(Pace pace) {
    // The game's draws and the player's choices come from two generators with fixed seeds, so each
    // pace gets the same random sequences. How many numbers are taken depends on the state of the
    // day, so one early difference sends the rest of the play another way and the comparison
    // catches it.
    headless::FixedSeedRandom draws(7);
    headless::HeadlessGame game({}, &draws, pace);
    // The only place where the pace enters the play itself: waits grow with it, while the presses
    // stay the same.
    const int tenth = day::gameMinuteMs(pace) / 10;
    headless::SplitMix choose(11);
    std::vector<std::string> seenAfter;
    game.click(day::Button::aboutOk);
    game.click(day::Button::startPause);
    // The cap on actions ends the loop even if the day does not close by itself.
    while (game.day().state().dayInProgress() && seenAfter.size() < 2000) {
        switch (choose() % 8) {
        case 0: game.stepRound(day::Spinner::ovenCount); break;
        case 1: game.click(day::Button::bake); break;
        case 2: game.click(day::Button::loadCar); break;
        case 3: {
            const std::vector<day::Order>& orders = game.day().orders();
            // With no orders the remainder below would divide by zero.
            if (!orders.empty()) {
                // The block is copied out before the press, so it does not depend on the order
                // list staying as it was.
                const day::Block b = orders[choose() % orders.size()].block;
                // Half a block in from the left and top lines, so the press lands inside the block
                // and not on a line shared with its neighbour.
                game.press(day::gridX(b.x - 1) + 8, day::gridY(b.y) + 8);
            }
            break;
        }
        case 4: game.click(day::Button::shopMarker); break;
        case 5:
            if (choose() % 10 == 0) game.click(day::Button::startPause);  // a pause, or going on
            break;
        // Cases 6 and 7 land here, a quarter of the choices, and wait from 0.1 to 3 game minutes.
        default: game.wait(tenth * static_cast<int>(1 + choose() % 30)); break;
        }
        // Recorded before the line below can end a pause, so paused states are compared too.
        seenAfter.push_back(seen(game.day()));
        // A paused day goes on again with a chance of one in three after each action, which keeps
        // pauses from using up the play.
        if (game.day().state().phase == day::DayPhase::paused && choose() % 3 == 0) game.click(day::Button::startPause);
    }
    return seenAfter;
}

TEST(Pace, ASlowDayIsTheSameDayInGameMinutes) {
    const std::vector<std::string> normal = play(Pace::normal);
    // A play that stopped early would compare equal while proving little, so a long one is
    // required first.
    ASSERT_GT(normal.size(), 500u);
    // seen() writes minutes without padding, so 11:00 appears as "11:0".
    EXPECT_NE(normal.back().find("11:0"), std::string::npos) << "the seeded day reaches the evening";
    for (Pace pace : {Pace::slow, Pace::slower}) {
        SCOPED_TRACE(std::string(day::paceName(pace)));
        const std::vector<std::string> slow = play(pace);
        // Equal lengths are needed before the loop uses one index for both lists.
        ASSERT_EQ(slow.size(), normal.size());
        for (std::size_t i = 0; i < normal.size(); ++i) ASSERT_EQ(slow[i], normal[i]) << "after action " << i;
    }
}

TEST(Pace, EveryTimerRunsThatManyTimesSlower) {
    for (const auto& [pace, factor] : {std::pair{Pace::normal, 1}, std::pair{Pace::slow, 2}, std::pair{Pace::slower, 3}}) {
        SCOPED_TRACE(factor);
        headless::FixedSeedRandom draws(3);
        headless::HeadlessGame game({}, &draws, pace);
        game.click(day::Button::aboutOk);
        EXPECT_EQ(game.timers().interval(day::TimerId::clock), 2500 * factor);
        EXPECT_EQ(game.timers().interval(day::TimerId::car), 375 * factor);
        game.click(day::Button::startPause);
        // Only the upper limit is checked for the first call: 5000, 10000 or 15000 ms by pace.
        EXPECT_LE(game.timers().interval(day::TimerId::phone), 5000 * factor) << "the first call";
        // Raises the oven count from none to one, so that there is a pizza to bake.
        game.stepRound(day::Spinner::ovenCount);
        game.click(day::Button::bake);
        EXPECT_EQ(game.timers().interval(day::TimerId::oven), 2500 * factor);
    }
}

TEST(Pace, TheResultsSayWhenADayWasPlayedSlower) {
    for (const auto& [pace, said] : {std::pair{Pace::normal, ""}, std::pair{Pace::slow, "Played at slow pace"},
                                     std::pair{Pace::slower, "Played at slower pace"}}) {
        day::DayState s;
        s.clockHour = 8;
        const day::Results r = day::dayResults(s, pace);
        // An absent pace line compares as the empty string, which is what the normal pace expects.
        EXPECT_EQ(r.pace ? day::englishText(*r.pace) : "", said);
    }
}

TEST(Pace, ThePaceIsTheRunsAndIsSetBeforeTheMainWindowLoads) {
    headless::HeadlessGame game;
    EXPECT_TRUE(game.setPace(Pace::slow));
    EXPECT_EQ(game.day().pace(), Pace::slow);
    game.click(day::Button::aboutOk);
    // Once the main window is loaded, setPace() refuses by returning false, and the pace set
    // earlier stays.
    EXPECT_FALSE(game.setPace(Pace::normal)) << "too late: the clock already runs at the slow pace";
    EXPECT_EQ(game.day().pace(), Pace::slow);
}

}  // namespace
