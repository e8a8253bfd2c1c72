// The timer rules on virtual time.
#include <gtest/gtest.h>

#include <vector>

#include "platform/timer_engine.h"

using namespace platform;
using day::TimerId;

namespace {
struct Tick {
    TimerId id;
    Millis t;
    bool operator==(const Tick&) const = default;
};

class Timers : public ::testing::Test {
protected:
    VirtualClock clock;
    TimerEngine engine{clock};
    std::vector<Tick> ticks;
    // Extra work a handler does: e.g. hold the thread like a sound played to its end.
    std::function<void(TimerId)> onTick = [](TimerId) {};

    void runUntil(Millis t) {
        engine.runUntil(clock, t, [&](TimerId id) {
            ticks.push_back({id, clock.now()});
            onTick(id);
        });
    }
};
}  // namespace

TEST_F(Timers, TickEveryIntervalFromEnabling) {
    clock.set(100);
    engine.setInterval(TimerId::clock, 2500);
    engine.setEnabled(TimerId::clock, true);
    runUntil(7700);
    EXPECT_EQ(ticks, (std::vector<Tick>{{TimerId::clock, 2600}, {TimerId::clock, 5100}, {TimerId::clock, 7600}}));
    EXPECT_EQ(clock.now(), 7700);
}

// The engine knows no game's intervals: the rules set every one, the clock's stored one too.
TEST_F(Timers, StartDisabledWithNoInterval) {
    for (TimerId id : {TimerId::clock, TimerId::phone, TimerId::oven, TimerId::car}) {
        EXPECT_EQ(engine.interval(id), 0);
        EXPECT_FALSE(engine.enabled(id));
    }
}

TEST_F(Timers, DisablingDropsTheIntervalUnderWayAndEnablingStartsAWholeOne) {
    engine.setInterval(TimerId::oven, 2500);
    engine.setEnabled(TimerId::oven, true);
    runUntil(2000);
    engine.setEnabled(TimerId::oven, false);
    runUntil(3000);
    engine.setEnabled(TimerId::oven, true);
    runUntil(5400);
    EXPECT_TRUE(ticks.empty());
    runUntil(5500);
    EXPECT_EQ(ticks, (std::vector<Tick>{{TimerId::oven, 5500}}));
}

TEST_F(Timers, EnablingAnEnabledTimerKeepsItsSchedule) {
    engine.setInterval(TimerId::oven, 1000);
    engine.setEnabled(TimerId::oven, true);
    runUntil(600);
    engine.setEnabled(TimerId::oven, true);
    runUntil(1000);
    EXPECT_EQ(ticks, (std::vector<Tick>{{TimerId::oven, 1000}}));
}

TEST_F(Timers, SettingTheIntervalRestartsEvenToTheSameValueAndFromInsideTheTick) {
    engine.setInterval(TimerId::phone, 2500);
    engine.setEnabled(TimerId::phone, true);
    runUntil(1000);
    engine.setInterval(TimerId::phone, 2500);  // restarts at 1000
    onTick = [&](TimerId) { if (ticks.size() == 1) engine.setInterval(TimerId::phone, 700); };
    runUntil(5000);
    EXPECT_EQ(ticks, (std::vector<Tick>{{TimerId::phone, 3500}, {TimerId::phone, 4200}, {TimerId::phone, 4900}}));
}

TEST_F(Timers, SimultaneousTicksRunInTimerOrder) {
    for (TimerId id : {TimerId::car, TimerId::oven, TimerId::phone, TimerId::clock}) {
        engine.setInterval(id, 500);
        engine.setEnabled(id, true);
    }
    runUntil(500);
    EXPECT_EQ(ticks, (std::vector<Tick>{{TimerId::clock, 500}, {TimerId::phone, 500},
                                        {TimerId::oven, 500}, {TimerId::car, 500}}));
}

TEST_F(Timers, ASoundHoldingTheThreadGivesOneLateTickEachInDueOrderThenNormalIntervals) {
    engine.setInterval(TimerId::clock, 2500);
    engine.setInterval(TimerId::car, 375);
    engine.setInterval(TimerId::phone, 1000);
    engine.setEnabled(TimerId::phone, true);  // due 1000: rings for 3000 ms
    engine.setEnabled(TimerId::car, true);    // due 375, 750, ...: several fall due during the ring
    engine.setEnabled(TimerId::clock, true);  // due 2500, during the ring
    bool rang = false;
    onTick = [&](TimerId id) {
        if (id == TimerId::phone && !rang) {
            rang = true;
            clock.advance(3000);
            engine.setInterval(TimerId::phone, 2500);
        }
    };
    runUntil(4500);
    const std::vector<Tick> expected = {
        {TimerId::car, 375}, {TimerId::car, 750},
        {TimerId::phone, 1000},                          // holds the thread until 4000
        {TimerId::car, 4000}, {TimerId::clock, 4000},  // car fell due first (1125), then the clock (2500)
        {TimerId::car, 4375},
    };
    EXPECT_EQ(ticks, expected);
    // After the late ticks each timer keeps its normal interval from its late tick.
    ticks.clear();
    runUntil(6500);
    EXPECT_EQ(ticks, (std::vector<Tick>{{TimerId::car, 4750}, {TimerId::car, 5125}, {TimerId::car, 5500},
                                        {TimerId::car, 5875}, {TimerId::car, 6250}, {TimerId::clock, 6500},
                                        {TimerId::phone, 6500}}));
}

TEST_F(Timers, AWaitEndsWhenASoundStillPlayingEnds) {
    engine.setInterval(TimerId::oven, 1000);
    engine.setEnabled(TimerId::oven, true);
    onTick = [&](TimerId) { if (ticks.size() == 1) clock.advance(1500); };
    runUntil(1200);
    EXPECT_EQ(clock.now(), 2500);
    EXPECT_EQ(ticks, (std::vector<Tick>{{TimerId::oven, 1000}, {TimerId::oven, 2500}}));
}

TEST_F(Timers, ZeroIntervalTicksAtOnceThenRests) {
    engine.setInterval(TimerId::phone, 0);
    engine.setEnabled(TimerId::phone, true);
    runUntil(0);
    EXPECT_EQ(ticks, (std::vector<Tick>{{TimerId::phone, 0}}));
    runUntil(10000);
    EXPECT_EQ(ticks.size(), 1u);
}

TEST(RealClockTimers, SmallJitterKeepsTheScheduleButALongHoldRestartsIt) {
    VirtualClock clock;
    TimerEngine engine(clock, 20);
    engine.setInterval(TimerId::clock, 2500);
    engine.setEnabled(TimerId::clock, true);
    std::vector<Millis> at;
    auto handler = [&](TimerId) { at.push_back(clock.now()); };
    clock.set(2502);  // woke 2 ms late
    engine.runDue(handler);
    EXPECT_EQ(engine.nextDue(), 5000);
    clock.set(8000);  // held for 3 s
    engine.runDue(handler);
    EXPECT_EQ(at.size(), 2u);
    EXPECT_EQ(engine.nextDue(), 10500);
}

// A sound that holds the day rather than the thread gives the same ticks as one that holds the
// thread: what the handler sets after starting it counts from the hold's end, ticks due
// meanwhile run once, late, at that end; and while the hold lasts nothing runs.
TEST_F(Timers, AHeldDayTicksAsAHeldThread) {
    std::vector<std::vector<Tick>> runs;
    for (const bool holdTheDay : {false, true}) {
        VirtualClock c;
        TimerEngine e{c};
        std::vector<Tick> seen;
        e.setInterval(TimerId::clock, 300);
        e.setInterval(TimerId::phone, 500);
        e.setEnabled(TimerId::clock, true);
        e.setEnabled(TimerId::phone, true);
        e.runUntil(c, 2000, [&](TimerId id) {
            seen.push_back({id, c.now()});
            if (id != TimerId::phone || seen.size() > 3) return;
            if (holdTheDay) e.hold(1000);
            else c.advance(1000);
            e.setInterval(TimerId::phone, 400);  // from the sound's end
        });
        runs.push_back(seen);
    }
    EXPECT_EQ(runs[1], runs[0]);
    EXPECT_EQ(runs[0], (std::vector<Tick>{{TimerId::clock, 300}, {TimerId::phone, 500}, {TimerId::clock, 1500},
                                          {TimerId::clock, 1800}, {TimerId::phone, 1900}}));
}

TEST_F(Timers, NothingRunsWhileTheDayIsHeld) {
    engine.setInterval(TimerId::clock, 100);
    engine.setEnabled(TimerId::clock, true);
    engine.hold(1000);
    EXPECT_TRUE(engine.held());
    EXPECT_EQ(engine.nextWake(), 1000);
    clock.set(900);
    int ran = 0;
    engine.runDue([&](TimerId) { ++ran; });
    EXPECT_EQ(ran, 0);
    clock.set(1000);
    EXPECT_FALSE(engine.held());
    engine.runDue([&](TimerId) { ++ran; });
    EXPECT_EQ(ran, 1) << "the ticks due meanwhile run once, late";
    EXPECT_EQ(engine.nextWake(), 1100);
}
