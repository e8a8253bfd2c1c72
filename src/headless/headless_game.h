// A whole game without a window: the midend on virtual time, scripted random numbers, and a
// front end that reports what the game asks of the machine. The scenario runner, the soak test
// and the benchmark all play through this one class.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "midend/midend.h"
#include "platform/random.h"
#include "platform/timer_engine.h"

namespace headless {

// What the game asked of the machine, as the runner prints it.
struct Event {
    enum class Kind { sound, results, help, web, exit } kind;
    platform::Millis t;
    day::Clip clip = day::Clip::phone;  // sound
    bool wait = false;                  // sound
    const day::Results* results = nullptr;
};

class HeadlessGame : private midend::FrontEnd {
public:
    // Random numbers come from the scripted queue unless another source is given.
    explicit HeadlessGame(std::function<void(const Event&)> onEvent = {}, day::Random* source = nullptr,
                          day::Pace pace = day::Pace::normal);

    // Plays at another pace: possible only before the main window is loaded, which is when the
    // game reads it (false, changing nothing, afterwards).
    bool setPace(day::Pace pace) { return midend_.setPace(pace); }

    // Called after every handler the game runs: each input and each timer tick.
    void setAfterEvent(std::function<void()> hook) { afterEvent_ = std::move(hook); }

    // A clip's playing length; 0 means its file was missing and it plays nothing.
    void setSoundLength(day::Clip clip, platform::Millis ms) { lengths_[static_cast<int>(clip)] = ms; }
    platform::ScriptedRandom& random() { return scripted_; }

    // Input as a person makes it; each then runs the ticks already due. A sound the input
    // waits for holds the thread: time moves on to its end, with the ticks that fell due.
    void click(day::Button b) { midend_.click(b); afterInput(); }
    void spin(day::Spinner s, bool up) { midend_.spin(s, up); afterInput(); }
    void stepRound(day::Spinner s) { midend_.stepRound(s); afterInput(); }
    void press(int px, int py) { midend_.press(px, py); afterInput(); }
    // Lets time pass, delivering every tick that falls due.
    void wait(platform::Millis ms) { midend_.runUntil(clock_, clock_.now() + ms); }

    midend::Midend& midend() { return midend_; }
    const midend::Midend& midend() const { return midend_; }
    const day::Day& day() const { return midend_.day(); }
    const platform::TimerEngine& timers() const { return midend_.timers(); }
    platform::Millis now() const { return clock_.now(); }
    bool exited() const { return midend_.ended(); }

private:
    void afterInput() { midend_.runUntil(clock_, clock_.now()); }
    void afterHandler();

    // midend::FrontEnd
    platform::Millis play(day::Clip clip, bool wait) override;
    void openHelp() override { report(Event::Kind::help); }
    bool openWebPage(const std::string&) override { report(Event::Kind::web); return true; }
    void exitProgram() override { report(Event::Kind::exit); }
    void report(Event::Kind kind) { if (onEvent_) onEvent_({kind, midend_.now()}); }

    std::function<void(const Event&)> onEvent_;
    platform::VirtualClock clock_;
    platform::ScriptedRandom scripted_;
    midend::Midend midend_;
    std::function<void()> afterEvent_;
    std::array<platform::Millis, 4> lengths_{};
    bool closingResults_ = false;
};

}  // namespace headless
