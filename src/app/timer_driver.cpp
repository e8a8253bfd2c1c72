// The real-time timer driver.
#include "timer_driver.h"

#include <algorithm>
#include <limits>

namespace app {

TimerDriver::TimerDriver(Wake wake, QObject* parent) : QObject(parent), wakeMidend_(std::move(wake)) {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &TimerDriver::fire);
}

void TimerDriver::rearm(std::optional<platform::Millis> delay) {
    if (!delay || stopped_) {
        wake_.stop();
        return;
    }
    wake_.start(static_cast<int>(std::clamp<platform::Millis>(*delay, 0, std::numeric_limits<int>::max())));
}

void TimerDriver::fire() {
    // A handler that opens a nested event loop (a message box) may let this timer fire again
    // inside it; the outer wake already delivers those ticks, and re-arms when it returns.
    if (running_ || stopped_) return;
    running_ = true;
    const std::optional<platform::Millis> next = wakeMidend_();
    running_ = false;
    rearm(next);
}

}  // namespace app
