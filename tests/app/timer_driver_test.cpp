// The real-time timer driver: ticks on the engine's schedule through one precise QTimer.
#include <gtest/gtest.h>

#include <QTest>

#include <vector>

#include "app/steady_clock.h"
#include "app/timer_driver.h"
#include "lib/qt_app.h"

namespace {

using day::TimerId;
using platform::Millis;

// The driver's decisions, on a clock the test moves: what it arms the wake-up for, and which
// ticks it delivers when the wake-up comes.
class TimerDriverTest : public ::testing::Test {
protected:
    QApplication& app = test::qtApp();
    platform::VirtualClock clock;
    platform::TimerEngine engine{clock, 20};
    std::function<void(TimerId)> onTick = [](TimerId) {};
    std::vector<Millis> ticks;  // when timClock ticked
    app::TimerDriver driver{engine, clock, [this](TimerId id) {
                                ticks.push_back(clock.now());
                                onTick(id);
                            }};

    void enableClock(int interval) {
        engine.setInterval(TimerId::clock, interval);
        engine.setEnabled(TimerId::clock, true);
        driver.rearm();
    }
    // The wake-up comes when it was armed for.
    void wake() {
        ASSERT_TRUE(driver.armedDelay());
        clock.advance(*driver.armedDelay());
        driver.runDue();
    }
};

// The thread is held for a second during the first tick: the three ticks that fell due
// meanwhile come as one late tick at once, and the next follows a full interval after it.
// Interval timers that keep their own schedule would tick again 200 ms after the late tick.
TEST_F(TimerDriverTest, HeldThreadGivesOneLateTickThenTheFullInterval) {
    onTick = [this](TimerId) {
        if (ticks.size() == 1) clock.advance(1000);
    };
    enableClock(300);
    EXPECT_EQ(driver.armedDelay(), 300);
    wake();
    EXPECT_EQ(ticks, (std::vector<Millis>{300, 1300})) << "one late tick as soon as the thread is free";
    EXPECT_EQ(driver.armedDelay(), 300) << "then the full interval from the late tick";
    wake();
    EXPECT_EQ(ticks.back(), 1600);
}

// A sound holds the day for its length; if its end is not yet heard then, the day stays held for
// what the game asks, and the ticks that fell due come late, once, when it lets go.
TEST_F(TimerDriverTest, AHoldLastsAsLongAsTheGameAsksWhenItEnds) {
    std::vector<Millis> more = {30, 12, 0};  // what the game answers, in turn
    std::vector<Millis> asked;               // when it was asked
    driver.onHoldEnd([&](Millis now) {
        asked.push_back(now);
        const Millis m = more.front();
        more.erase(more.begin());
        return m;
    });
    enableClock(100);
    engine.hold(250);
    driver.rearm();
    EXPECT_EQ(driver.armedDelay(), 250);
    wake();
    wake();
    EXPECT_TRUE(ticks.empty()) << "held 30 ms more, then 12";
    wake();
    EXPECT_EQ(asked, (std::vector<Millis>{250, 280, 292}));
    EXPECT_EQ(ticks, (std::vector<Millis>{292})) << "one late tick when the game lets go";
    EXPECT_EQ(driver.armedDelay(), 100);
    wake();
    EXPECT_EQ(asked.size(), 3u) << "ticks that are not the end of a hold ask nothing";
}

// A handler that sets a new interval restarts the timer from that moment; the driver wakes for
// the new schedule, not the old one.
TEST_F(TimerDriverTest, FollowsIntervalsSetByTheHandler) {
    onTick = [this](TimerId) {
        if (ticks.size() == 1) engine.setInterval(TimerId::clock, 600);
    };
    enableClock(100);
    wake();
    EXPECT_EQ(driver.armedDelay(), 600);
    wake();
    EXPECT_EQ(ticks, (std::vector<Millis>{100, 700}));
}

// Input outside a tick may enable a timer: re-arming after it wakes the driver for it. A
// handler that turns its timer off leaves the driver asleep.
TEST_F(TimerDriverTest, WakesForTimersEnabledByInputAndSleepsWhenAllAreOff) {
    onTick = [this](TimerId id) { engine.setEnabled(id, false); };
    driver.rearm();
    EXPECT_FALSE(driver.armedDelay()) << "no timer on: asleep";
    enableClock(150);
    EXPECT_EQ(driver.armedDelay(), 150);
    wake();
    EXPECT_FALSE(driver.armedDelay());
    EXPECT_EQ(ticks, (std::vector<Millis>{150}));
}

// On the real clock the armed wake-up does come: a tick is delivered, and not before it is due.
TEST(TimerDriverOnRealTime, TicksWhenDue) {
    test::qtApp();
    app::SteadyClock clock;
    platform::TimerEngine engine{clock, 20};
    std::vector<Millis> ticks;
    app::TimerDriver driver{engine, clock, [&](TimerId id) {
                                ticks.push_back(clock.now());
                                engine.setEnabled(id, false);
                            }};
    const Millis start = clock.now();
    engine.setInterval(TimerId::clock, 150);
    engine.setEnabled(TimerId::clock, true);
    driver.rearm();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ticks.empty(); }, 10000));
    EXPECT_GE(ticks[0] - start, 150);
}

}  // namespace
