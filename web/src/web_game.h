// The game in a browser page: the day's rules on the browser's clock through the one timer
// engine, input that waits while a sound holds the day, and the keyboard's map cursor. What the
// rules ask of the machine goes to the page through Page. Standard C++ only, like the rules.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "day/day.h"
#include "platform/timer_engine.h"
#include "midend/map_cursor.h"

namespace web {

// What the page does for the rules.
struct Page {
    std::function<void(day::Clip)> play;  // start a clip now; the rules time it by its length
    std::function<void()> openHelp;
    std::function<void(const std::string&)> openTab;
    std::function<void()> focusStart;
    std::function<void()> exit;
};

class WebGame : private day::Effects {
public:
    WebGame(const platform::Clock& clock, day::Random& random, Page page);

    // A clip's WAVE bytes, as the page fetched them: its length is how long a waiting play holds
    // the day. A clip never given, or one the reader refuses, is silent and holds nothing.
    void setClipLength(day::Clip clip, platform::Millis ms) { lengths_[static_cast<int>(clip)] = ms; }

    // Input as a person makes it: at once, or after the sound that holds the day.
    void click(day::Button b);
    void spin(day::Spinner s, bool up);
    void stepRound(day::Spinner s);
    void press(int px, int py);

    // The keyboard's cursor on the map; a press on it is a press at the block's centre.
    void moveCursor(int east, int north);
    void cursorHome();
    void cursorToNextOrder();
    void pressCursor();
    day::Block cursor() const { return cursor_.block(); }

    // Runs the ticks due by now, then the input that waited; returns the milliseconds until it
    // should be called again, or nothing while no timer runs.
    std::optional<platform::Millis> wake();

    const day::Day& day() const { return day_; }
    const platform::TimerEngine& timers() const { return engine_; }
    platform::Millis now() const { return clock_.now(); }

private:
    void playSound(day::Clip clip, bool wait) override;
    void focusStartButton() override;
    void openHelp() override;
    bool openWebPage(const std::string& address) override;
    void exitProgram() override;

    void whenFree(std::function<void()> act);
    void followHome();
    std::optional<platform::Millis> untilWake() const;

    const platform::Clock& clock_;
    Page page_;
    platform::TimerEngine engine_;
    day::Day day_;
    std::array<platform::Millis, 4> lengths_{};
    std::deque<std::function<void()>> waitingInput_;
    midend::MapCursor cursor_;
    day::Block home_{0, 0};
};

}  // namespace web
