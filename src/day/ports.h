// What the day's rules need from the outside world: timers, random numbers and effects.
// The rules never read a clock or a global generator; the game, the runner and the tests
// each plug in their own implementations.
#pragma once

#include <string>

namespace day {

struct Results;

// The main window's four timers, in the order ticks that fall due together are run.
enum class TimerId { timClock, timPhone, timBake, timCar };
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
class Random {
public:
    virtual ~Random() = default;
    virtual void seed() = 0;  // once, at main-window load
    virtual double next() = 0;
};

enum class Clip { phone, carbeep, ding, tada };

// Everything else the rules ask of the machine.
class Effects {
public:
    virtual ~Effects() = default;
    // The program's folder, with a trailing separator.
    virtual std::string appDir() = 0;
    // The whole file's bytes, or an empty string on any failure.
    virtual std::string readWholeFile(const std::string& path) = 0;
    // Plays a clip's bytes; with wait it returns when the sound has ended (holding the thread).
    virtual void playSound(Clip clip, const std::string& bytes, bool wait) = 0;
    // Makes the windows show the current element states now (a handler asked to repaint at once).
    virtual void redisplay() = 0;
    // The results window was loaded and shown modally with these texts. The window reports its
    // closing back through Day::click(Button::salesReturn).
    virtual void showResults(const Results& results) = 0;
    virtual void focusNew() = 0;
    virtual void openHelp(const std::string& path) = 0;
    // False only when the request to the desktop could not be made at all.
    virtual bool openWebPage(const std::string& address) = 0;
    virtual void showCriticalMessage(const std::string& title, const std::string& text) = 0;
    virtual void exitProgram() = 0;
};

}  // namespace day
