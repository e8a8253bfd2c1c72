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
    engine.setInterval(TimerId::timClock, 2500);
    engine.setEnabled(TimerId::timClock, true);
    runUntil(7700);
    EXPECT_EQ(ticks, (std::vector<Tick>{{TimerId::timClock, 2600}, {TimerId::timClock, 5100}, {TimerId::timClock, 7600}}));
    EXPECT_EQ(clock.now(), 7700);
}

// The engine knows no game's intervals: the rules set every one, the clock's stored one too.
TEST_F(Timers, StartDisabledWithNoInterval) {
    for (TimerId id : {TimerId::timClock, TimerId::timPhone, TimerId::timBake, TimerId::timCar}) {
        EXPECT_EQ(engine.interval(id), 0);
        EXPECT_FALSE(engine.enabled(id));
    }
}

TEST_F(Timers, DisablingDropsTheIntervalUnderWayAndEnablingStartsAWholeOne) {
    engine.setInterval(TimerId::timBake, 2500);
    engine.setEnabled(TimerId::timBake, true);
    runUntil(2000);
    engine.setEnabled(TimerId::timBake, false);
    runUntil(3000);
    engine.setEnabled(TimerId::timBake, true);
    runUntil(5400);
    EXPECT_TRUE(ticks.empty());
    runUntil(5500);
    EXPECT_EQ(ticks, (std::vector<Tick>{{TimerId::timBake, 5500}}));
}

TEST_F(Timers, EnablingAnEnabledTimerKeepsItsSchedule) {
    engine.setInterval(TimerId::timBake, 1000);
    engine.setEnabled(TimerId::timBake, true);
    runUntil(600);
    engine.setEnabled(TimerId::timBake, true);
    runUntil(1000);
    EXPECT_EQ(ticks, (std::vector<Tick>{{TimerId::timBake, 1000}}));
}

TEST_F(Timers, SettingTheIntervalRestartsEvenToTheSameValueAndFromInsideTheTick) {
    engine.setInterval(TimerId::timPhone, 2500);
    engine.setEnabled(TimerId::timPhone, true);
    runUntil(1000);
    engine.setInterval(TimerId::timPhone, 2500);  // restarts at 1000
    onTick = [&](TimerId) { if (ticks.size() == 1) engine.setInterval(TimerId::timPhone, 700); };
    runUntil(5000);
    EXPECT_EQ(ticks, (std::vector<Tick>{{TimerId::timPhone, 3500}, {TimerId::timPhone, 4200}, {TimerId::timPhone, 4900}}));
}

TEST_F(Timers, SimultaneousTicksRunInTimerOrder) {
    for (TimerId id : {TimerId::timCar, TimerId::timBake, TimerId::timPhone, TimerId::timClock}) {
        engine.setInterval(id, 500);
        engine.setEnabled(id, true);
    }
    runUntil(500);
    EXPECT_EQ(ticks, (std::vector<Tick>{{TimerId::timClock, 500}, {TimerId::timPhone, 500},
                                        {TimerId::timBake, 500}, {TimerId::timCar, 500}}));
}

TEST_F(Timers, ASoundHoldingTheThreadGivesOneLateTickEachInDueOrderThenNormalIntervals) {
    engine.setInterval(TimerId::timClock, 2500);
    engine.setInterval(TimerId::timCar, 375);
    engine.setInterval(TimerId::timPhone, 1000);
    engine.setEnabled(TimerId::timPhone, true);  // due 1000: rings for 3000 ms
    engine.setEnabled(TimerId::timCar, true);    // due 375, 750, ...: several fall due during the ring
    engine.setEnabled(TimerId::timClock, true);  // due 2500, during the ring
    bool rang = false;
    onTick = [&](TimerId id) {
        if (id == TimerId::timPhone && !rang) {
            rang = true;
            clock.advance(3000);
            engine.setInterval(TimerId::timPhone, 2500);
        }
    };
    runUntil(4500);
    const std::vector<Tick> expected = {
        {TimerId::timCar, 375}, {TimerId::timCar, 750},
        {TimerId::timPhone, 1000},                          // holds the thread until 4000
        {TimerId::timCar, 4000}, {TimerId::timClock, 4000},  // car fell due first (1125), then the clock (2500)
        {TimerId::timCar, 4375},
    };
    EXPECT_EQ(ticks, expected);
    // After the late ticks each timer keeps its normal interval from its late tick.
    ticks.clear();
    runUntil(6500);
    EXPECT_EQ(ticks, (std::vector<Tick>{{TimerId::timCar, 4750}, {TimerId::timCar, 5125}, {TimerId::timCar, 5500},
                                        {TimerId::timCar, 5875}, {TimerId::timCar, 6250}, {TimerId::timClock, 6500},
                                        {TimerId::timPhone, 6500}}));
}

TEST_F(Timers, AWaitEndsWhenASoundStillPlayingEnds) {
    engine.setInterval(TimerId::timBake, 1000);
    engine.setEnabled(TimerId::timBake, true);
    onTick = [&](TimerId) { if (ticks.size() == 1) clock.advance(1500); };
    runUntil(1200);
    EXPECT_EQ(clock.now(), 2500);
    EXPECT_EQ(ticks, (std::vector<Tick>{{TimerId::timBake, 1000}, {TimerId::timBake, 2500}}));
}

TEST_F(Timers, ZeroIntervalTicksAtOnceThenRests) {
    engine.setInterval(TimerId::timPhone, 0);
    engine.setEnabled(TimerId::timPhone, true);
    runUntil(0);
    EXPECT_EQ(ticks, (std::vector<Tick>{{TimerId::timPhone, 0}}));
    runUntil(10000);
    EXPECT_EQ(ticks.size(), 1u);
}

TEST(RealClockTimers, SmallJitterKeepsTheScheduleButALongHoldRestartsIt) {
    VirtualClock clock;
    TimerEngine engine(clock, 20);
    engine.setInterval(TimerId::timClock, 2500);
    engine.setEnabled(TimerId::timClock, true);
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
