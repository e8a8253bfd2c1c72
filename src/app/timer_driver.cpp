// The real-time timer driver.
#include "timer_driver.h"

#include <algorithm>
#include <limits>

namespace app {

TimerDriver::TimerDriver(platform::TimerEngine& engine, const platform::Clock& clock,
                         platform::TimerEngine::Handler handler, QObject* parent)
    : QObject(parent), engine_(engine), clock_(clock), handler_(std::move(handler)) {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &TimerDriver::runDue);
}

void TimerDriver::rearm() {
    wasHeld_ = engine_.held();
    const auto due = engine_.nextWake();
    if (!due || stopped_) {
        wake_.stop();
        return;
    }
    const platform::Millis delay = std::clamp<platform::Millis>(
        *due - clock_.now(), 0, std::numeric_limits<int>::max());
    wake_.start(static_cast<int>(delay));
}

void TimerDriver::runDue() {
    // A handler that opens a nested event loop (a message box) may let this timer fire again
    // inside it; the outer run already delivers those ticks.
    if (running_ || stopped_) return;
    if (wasHeld_ && !engine_.held() && more_) {
        if (const platform::Millis more = more_(clock_.now()); more > 0) {
            engine_.hold(more);
            rearm();
            return;
        }
    }
    running_ = true;
    engine_.runDue(handler_);
    if (free_ && !engine_.held()) free_();
    running_ = false;
    rearm();
}

}  // namespace app
