// What the day's rules need from the outside world: timers, random numbers and effects.
// The rules never read a clock or a global generator; the game, the runner and the tests
// each plug in their own implementations.
#pragma once

#include <string>

#include "messages.h"

namespace day {

// The main window's four timers, in the order ticks that fall due together are run.
enum class TimerId { clock, phone, oven, car };
inline constexpr int TimerCount = 4;

// Interval timers as the rules see them. Enabling a disabled timer, or setting the interval of
// an enabled one, starts a whole new interval at that moment (see platform/timer_engine.h).
class Timers {
public:
    virtual ~Timers() = default;
    virtual void setEnabled(TimerId id, bool on) = 0;
    virtual void setInterval(TimerId id, int ms) = 0;
    virtual bool enabled(TimerId id) const = 0;
    virtual int interval(TimerId id) const = 0;
};

// Uniform random numbers in [0, 1).
//
// The order of draws is part of the rules' contract: a scenario or a test scripts a day by
// handing over the numbers in this order (tests/lib/random_draws.h turns wanted outcomes into
// them), so a change here changes every scripted day. Rounding is half to even.
//   Start:     the shop's x, then its y, each 2 + floor(18 r), so 2..19 and never on the edge;
//              then the first call's delay, round(5000 r) ms.
//   Each call: the block's x, then its y, each 1 + floor(20 r); the pair is drawn again while
//              the block holds the shop or an open order. Then the size from k = floor(100 r):
//              k 0-29 one pizza, 30-49 two, 50-69 three, 70-84 four, 85-99 five. Then the wait
//              until the next call, round(2500 (1 + 7 r)) ms.
// Nothing else draws: the clock, the oven, the car and the windows never do.
class Random {
public:
    virtual ~Random() = default;
    virtual void seed() = 0;  // once, at main-window load
    virtual double next() = 0;
};

// The game's sounds; their names (file, runner, mixer) are in names.h.
enum class Clip { phone, carHorn, ovenBell, fanfare };

// Everything else the rules ask of the machine. Each has a harmless default, so a test's fake
// overrides only what it watches.
class Effects {
public:
    virtual ~Effects() = default;
    // The main window has loaded: read the four sound clips (a missing file leaves its clip silent).
    virtual void loadSounds() {}
    // Plays a clip; with wait the day is held until the sound has ended: no tick or input runs
    // meanwhile, and the rest of the handler counts its time from the sound's end.
    virtual void playSound(Clip, bool /*wait*/) {}
    // Gives the Start button the keyboard focus.
    virtual void focusStartButton() {}
    // Shows the contents of the program's help file in the help viewer.
    virtual void openHelp() {}
    // False only when the request to the desktop could not be made at all.
    virtual bool openWebPage(const std::string& /*address*/) { return true; }
    virtual void showCriticalMessage(const Message& /*title*/, const Message& /*text*/) {}
    virtual void exitProgram() {}
};

}  // namespace day
