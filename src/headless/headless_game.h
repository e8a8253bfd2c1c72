// A whole game without a window: the rules, the timer engine on virtual time, scripted random
// numbers and effects that report what the game asks of the machine. The scenario runner, the
// soak test and the benchmark all play through this one class.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "day/day.h"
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

class HeadlessGame : private day::Effects {
public:
    // Random numbers come from the scripted queue unless another source is given.
    explicit HeadlessGame(std::function<void(const Event&)> onEvent = {}, day::Random* source = nullptr,
                          day::Pace pace = day::Pace::normal);

    // Plays at another pace: possible only before the main window is loaded, which is when the
    // game reads it (false, changing nothing, afterwards).
    bool setPace(day::Pace pace);

    // Called after every handler the game runs: each input and each timer tick.
    void setAfterEvent(std::function<void()> hook) { afterEvent_ = std::move(hook); }

    // A clip's playing length; 0 means its file was missing and it plays nothing.
    void setSoundLength(day::Clip clip, platform::Millis ms) { lengths_[static_cast<int>(clip)] = ms; }
    platform::ScriptedRandom& random() { return scripted_; }

    // Input as a person makes it; each then runs the ticks already due.
    void click(day::Button b);
    void spin(day::Spinner s, bool up);
    void stepRound(day::Spinner s);
    void press(int px, int py);
    // Lets time pass, delivering every tick that falls due.
    void wait(platform::Millis ms);

    const day::Day& day() const { return *day_; }
    const platform::TimerEngine& timers() const { return engine_; }
    platform::Millis now() const { return clock_.now(); }
    bool exited() const { return day_->ended(); }

private:
    void afterInput();
    void closeResults();

    // day::Effects
    void playSound(day::Clip clip, bool wait) override;
    void openHelp() override;
    bool openWebPage(const std::string&) override;
    void exitProgram() override;

    std::function<void(const Event&)> onEvent_;
    platform::VirtualClock clock_;
    platform::TimerEngine engine_{clock_};
    platform::ScriptedRandom scripted_;
    day::Random& random_;
    std::optional<day::Day> day_;  // made again by setPace before the main window loads
    std::function<void()> afterEvent_;
    std::array<platform::Millis, 4> lengths_{};
    platform::TimerEngine::Handler tick_;
};

}  // namespace headless
