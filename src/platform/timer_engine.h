// One implementation of the timer rules, driven by a virtual clock in the runner and the tests
// and by a steady clock and one QTimer in the game.
//
// - An enabled timer ticks once every interval, measured from when it was enabled, from its last
//   tick, or from when its interval was last set while enabled (even to the same value).
// - A tick that falls due while the thread is held (a sound played to its end) runs once when
//   the thread is free, and the timer goes on with its normal interval from that late tick.
// - Ticks due at the same moment run in the order timClock, timPhone, timBake, timCar.
// - An interval of 0 ticks at once, then waits until it is set again.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <climits>
#include <functional>
#include <optional>

#include "day/ports.h"

namespace platform {

using Millis = std::int64_t;

class Clock {
public:
    virtual ~Clock() = default;
    virtual Millis now() const = 0;
};

// Time that moves only when told to: the runner's and the tests' clock.
class VirtualClock final : public Clock {
public:
    Millis now() const override { return now_; }
    void advance(Millis ms) { now_ += ms; }
    void set(Millis t) { now_ = t; }

private:
    Millis now_ = 0;
};

class TimerEngine : public day::Timers {
public:
    // lateness: how late a tick may run and still count as on time (the real clock's jitter);
    // a tick later than that restarts the interval from the moment it ran.
    explicit TimerEngine(const Clock& clock, Millis lateness = 0);

    void setEnabled(day::TimerId id, bool on) override;
    void setInterval(day::TimerId id, int ms) override;
    bool enabled(day::TimerId id) const override;
    int interval(day::TimerId id) const override;

    // When the next tick falls due, if any timer is waiting.
    std::optional<Millis> nextDue() const;

    // A sound played to its end holds the day, not the thread: for `ms` from the day's now, no
    // tick runs, and the day's own time is already at the hold's end, so what a handler does
    // after starting the sound counts from there, as if the thread had waited. The ticks that
    // fall due meanwhile run late, once each, when the hold ends.
    void hold(Millis ms);
    bool held() const { return clock_.now() < heldUntil_; }
    Millis heldUntil() const { return heldUntil_; }
    const Clock& clock() const { return clock_; }
    // The day's now: the clock's, or the end of the hold while one lasts.
    Millis dayNow() const { return std::max(clock_.now(), heldUntil_); }
    // When the driver should next wake: the end of a hold, or else the next tick.
    std::optional<Millis> nextWake() const;

    using Handler = std::function<void(day::TimerId)>;
    // Runs every tick due by the clock's now, once per timer, earliest first, and stops while
    // the day is held. A handler that holds the thread moves the clock on; ticks that fell due
    // meanwhile run late, once each.
    void runDue(const Handler& handler);
    // The virtual clock's wait: delivers every tick due up to `until` at its own moment, then
    // leaves the clock at `until` (or later, if a sound held the day or the thread past it).
    void runUntil(VirtualClock& clock, Millis until, const Handler& handler);

private:
    static constexpr Millis never = INT64_MAX;
    struct Slot {
        bool enabled = false;
        int interval = 0;
        Millis due = never;  // when the next tick falls due; never while disabled or resting
    };
    // The timer whose tick falls due first, no later than limit; -1 if none. Strictly earlier
    // wins, so of two ticks due together the one listed first runs first.
    int firstDue(Millis limit) const {
        int first = 0;
        for (int i = 1; i < day::TimerCount; ++i)
            if (slots_[i].due < slots_[first].due) first = i;
        return slots_[first].due <= limit ? first : -1;
    }
    // Runs timer i's tick at the day's time `at`.
    void fire(int i, Millis at, const Handler& handler);

    const Clock& clock_;
    Millis lateness_;
    Millis heldUntil_ = 0;
    std::array<Slot, day::TimerCount> slots_;
};

}  // namespace platform
