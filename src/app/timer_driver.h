// Wakes the timer engine on real time: one precise single-shot QTimer set to the next due tick,
// or to the end of a hold (a sound that holds the day). Plain interval QTimers keep their own
// schedule after the thread was held and land early with the coarse timer type; the engine's
// rules need neither.
#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QTimer>

#include "platform/timer_engine.h"

namespace app {

class TimerDriver : public QObject {
    Q_OBJECT
public:
    TimerDriver(platform::TimerEngine& engine, const platform::Clock& clock,
                platform::TimerEngine::Handler handler, QObject* parent = nullptr);

    // Sets the wake-up to the engine's next due tick or the end of its hold; call after
    // anything that may have enabled a timer, changed an interval or held the day.
    void rearm();
    // Called after the due ticks whenever the day is not held (the game then runs the input
    // that waited for a hold to end).
    void onFree(std::function<void()> free) { free_ = std::move(free); }
    // Asked when a hold ends, with the clock's now: how much longer the day stays held (the
    // sound it waits for is not yet heard to its end), zero to let it go.
    void onHoldEnd(std::function<platform::Millis(platform::Millis)> more) { more_ = std::move(more); }
    // No more wake-ups: the program is ending.
    void stop() { wake_.stop(); stopped_ = true; }
    // Runs the ticks due now, then re-arms.
    void runDue();
    // How long until the wake-up it is armed for, as set (none while asleep).
    std::optional<platform::Millis> armedDelay() const {
        return wake_.isActive() ? std::optional<platform::Millis>(wake_.interval()) : std::nullopt;
    }

private:
    platform::TimerEngine& engine_;
    const platform::Clock& clock_;
    platform::TimerEngine::Handler handler_;
    std::function<void()> free_;
    std::function<platform::Millis(platform::Millis)> more_;
    QTimer wake_;
    bool wasHeld_ = false;  // the day was held when the wake-up was armed
    bool running_ = false;
    bool stopped_ = false;
};

}  // namespace app
