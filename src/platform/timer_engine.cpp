// The timer rules.
#include "timer_engine.h"

namespace platform {

TimerEngine::TimerEngine(const Clock& clock, Millis lateness) : clock_(clock), lateness_(lateness) {
    slots_[static_cast<int>(day::TimerId::timClock)].interval = 12000;  // stored before load sets it
}

void TimerEngine::setEnabled(day::TimerId id, bool on) {
    Slot& s = slots_[static_cast<int>(id)];
    if (s.enabled == on) return;
    s.enabled = on;
    s.due = on ? std::optional<Millis>(clock_.now() + s.interval) : std::nullopt;
}

void TimerEngine::setInterval(day::TimerId id, int ms) {
    Slot& s = slots_[static_cast<int>(id)];
    s.interval = ms;
    if (s.enabled) s.due = clock_.now() + ms;
}

bool TimerEngine::enabled(day::TimerId id) const { return slots_[static_cast<int>(id)].enabled; }

int TimerEngine::interval(day::TimerId id) const { return slots_[static_cast<int>(id)].interval; }

std::optional<Millis> TimerEngine::nextDue() const {
    std::optional<Millis> next;
    for (const Slot& s : slots_)
        if (s.due && (!next || *s.due < *next)) next = s.due;
    return next;
}

std::optional<int> TimerEngine::firstDue(Millis limit) const {
    std::optional<int> first;
    for (int i = 0; i < day::TimerCount; ++i) {
        const auto& due = slots_[i].due;
        if (due && *due <= limit && (!first || *due < *slots_[*first].due)) first = i;
    }
    return first;
}

void TimerEngine::fire(int i, const Handler& handler) {
    Slot& s = slots_[i];
    const Millis now = clock_.now();
    const Millis tickTime = now - *s.due <= lateness_ ? *s.due : now;
    // The next interval runs from this tick; an interval of 0 ticks once and then rests.
    s.due = s.interval > 0 ? std::optional<Millis>(tickTime + s.interval) : std::nullopt;
    handler(static_cast<day::TimerId>(i));
}

void TimerEngine::runDue(const Handler& handler) {
    while (auto i = firstDue(clock_.now())) fire(*i, handler);
}

void TimerEngine::runUntil(VirtualClock& clock, Millis until, const Handler& handler) {
    for (;;) {
        const Millis limit = std::max(until, clock.now());
        auto i = firstDue(limit);
        if (!i) break;
        if (*slots_[*i].due > clock.now()) clock.set(*slots_[*i].due);
        fire(*i, handler);
    }
    if (clock.now() < until) clock.set(until);
}

}  // namespace platform
