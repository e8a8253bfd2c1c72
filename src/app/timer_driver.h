// Wakes the midend on real time: one precise single-shot QTimer set to when the midend asks to
// be woken next (the next due tick, or the end of a hold). Plain interval QTimers keep their own
// schedule after the thread was held and land early with the coarse timer type; the timer
// engine's rules need neither.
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
    // wake runs what is due and gives how long until the next wake-up (none: asleep).
    using Wake = std::function<std::optional<platform::Millis>()>;
    explicit TimerDriver(Wake wake, QObject* parent = nullptr);

    // Sets the wake-up `delay` from now, or sleeps; call after anything that may have enabled
    // a timer, changed an interval or held the day.
    void rearm(std::optional<platform::Millis> delay);
    // No more wake-ups: the program is ending.
    void stop() { wake_.stop(); stopped_ = true; }
    // How long until the wake-up it is armed for, as set (none while asleep).
    std::optional<platform::Millis> armedDelay() const {
        return wake_.isActive() ? std::optional<platform::Millis>(wake_.interval()) : std::nullopt;
    }

private:
    void fire();

    Wake wakeMidend_;
    QTimer wake_;
    bool running_ = false;
    bool stopped_ = false;
};

}  // namespace app
