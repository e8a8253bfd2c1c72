// The timer rules.
#include "timer_engine.h"

#include <algorithm>

namespace platform {

// Each timer is a slot holding the absolute time of its next tick. The setters count from
// dayNow(), so a change made during a hold runs from the hold's end. runDue() and runUntil() pick
// slots through firstDue() and hand them to fire(), which reschedules before it calls the handler.
TimerEngine::TimerEngine(const Clock& clock, Millis lateness) : clock_(clock), lateness_(lateness) {}

void TimerEngine::setEnabled(day::TimerId id, bool on) {
    Slot& s = slots_[static_cast<int>(id)];
    // Enabling a running timer again must not push its tick back.
    if (s.enabled == on) return;
    s.enabled = on;
    s.due = on ? dayNow() + s.interval : never;
}

void TimerEngine::setInterval(day::TimerId id, int ms) {
    Slot& s = slots_[static_cast<int>(id)];
    s.interval = ms;
    if (s.enabled) s.due = dayNow() + ms;
}

bool TimerEngine::enabled(day::TimerId id) const { return slots_[static_cast<int>(id)].enabled; }

int TimerEngine::interval(day::TimerId id) const { return slots_[static_cast<int>(id)].interval; }

std::optional<Millis> TimerEngine::nextDue() const {
    Millis next = never;
    for (const Slot& s : slots_) next = std::min(next, s.due);
    return next == never ? std::nullopt : std::optional<Millis>(next);
}

void TimerEngine::hold(Millis ms) { heldUntil_ = dayNow() + ms; }

std::optional<Millis> TimerEngine::nextWake() const {
    if (held()) return heldUntil_;
    return nextDue();
}

void TimerEngine::fire(int i, Millis at, const Handler& handler) {
    Slot& s = slots_[i];
    // With lateness 5 and interval 100, a tick due at 1000 but run at 1004 is next due at 1100;
    // run at 1006, at 1106.
    const Millis tickTime = at - s.due <= lateness_ ? s.due : at;
    // The next interval runs from this tick; an interval of 0 ticks once and then rests.
    s.due = s.interval > 0 ? tickTime + s.interval : never;
    // Called last, so a handler that disables or resets its own timer has the final word.
    handler(static_cast<day::TimerId>(i));
}

void TimerEngine::runDue(const Handler& handler) {
    while (!held()) {
        const Millis at = clock_.now();
        const int i = firstDue(at);
        if (i < 0) return;
        fire(i, at, handler);
    }
}

void TimerEngine::runUntil(VirtualClock& clock, Millis until, const Handler& handler) {
    // The limit is recomputed each round because a handler may start a hold: with until 100 and a
    // hold to 250, a tick due at 200 runs at 250.
    for (int i; (i = firstDue(std::max({until, clock.now(), heldUntil_}))) >= 0;) {
        // Virtual time passes a sound that holds the day at once, then goes to the tick.
        clock.set(std::max({clock.now(), heldUntil_, slots_[i].due}));
        fire(i, clock.now(), handler);
    }
    clock.set(std::max({clock.now(), heldUntil_, until}));
}

}  // namespace platform
