// The real-time timer driver: ticks on the engine's schedule through one precise QTimer.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include <thread>
#include <vector>

#include "app/steady_clock.h"
#include "app/timer_driver.h"
#include "lib/qt_app.h"

namespace {

using day::TimerId;
using platform::Millis;

class TimerDriverTest : public ::testing::Test {
protected:
    // Ticks of timClock, in ms since the timer was enabled.
    std::vector<Millis> ticks;
    QApplication& app = test::qtApp();
    app::SteadyClock clock;
    platform::TimerEngine engine{clock, 20};
    std::function<void(TimerId)> onTick;
    app::TimerDriver driver{engine, clock, [this](TimerId id) { onTick(id); }};
    Millis start = 0;

    void enableClock(int interval) {
        start = clock.now();
        engine.setInterval(TimerId::clock, interval);
        engine.setEnabled(TimerId::clock, true);
        driver.rearm();
    }
    void record() { ticks.push_back(clock.now() - start); }
    void waitForTicks(std::size_t n, int timeoutMs = 5000) {
        QTest::qWaitFor([&] { return ticks.size() >= n; }, timeoutMs);
        ASSERT_GE(ticks.size(), n);
    }
};

// The thread is held for a second during the first tick: the three ticks that fell due
// meanwhile come as one late tick, and the next follows a full interval after it. Interval
// timers that keep their own schedule would tick again 200 ms after the late tick.
TEST_F(TimerDriverTest, HeldThreadGivesOneLateTickThenTheFullInterval) {
    onTick = [this](TimerId) {
        record();
        if (ticks.size() == 1) std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    };
    enableClock(300);
    waitForTicks(3);
    // Wide margins: the machine is shared, and the point is which schedule is followed.
    EXPECT_NEAR(ticks[0], 300, 60);
    EXPECT_NEAR(ticks[1], 1300, 60) << "one late tick as soon as the thread is free";
    EXPECT_NEAR(ticks[2] - ticks[1], 300, 60) << "then the full interval from the late tick";
}

// A handler that sets a new interval restarts the timer from that moment; the driver wakes for
// the new schedule, not the old one.
TEST_F(TimerDriverTest, FollowsIntervalsSetByTheHandler) {
    onTick = [this](TimerId) {
        record();
        if (ticks.size() == 1) engine.setInterval(TimerId::clock, 600);
    };
    enableClock(100);
    waitForTicks(2);
    EXPECT_NEAR(ticks[0], 100, 50);
    EXPECT_NEAR(ticks[1] - ticks[0], 600, 60);
}

// Input outside a tick may enable a timer: re-arming after it wakes the driver for it. A
// handler that turns its timer off leaves the driver asleep.
TEST_F(TimerDriverTest, WakesForTimersEnabledByInputAndSleepsWhenAllAreOff) {
    onTick = [this](TimerId id) {
        record();
        engine.setEnabled(id, false);
    };
    driver.rearm();
    QTest::qWait(200);
    enableClock(150);
    waitForTicks(1);
    EXPECT_NEAR(ticks[0], 150, 50);
    QTest::qWait(400);
    EXPECT_EQ(ticks.size(), 1u);
}

}  // namespace
