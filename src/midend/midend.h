// The midend: the one layer between the day's rules and every front end (the Qt windows, the
// scenario runner, the browser page). It owns the day and its timer engine on the front end's
// clock, the hold (a sound the rules wait for holds the day's time and input, not the thread),
// the input that waits meanwhile, the map's keyboard cursor, the keyboard's focus, the screen
// reader's announcements and the status answers, and the map's draw list. A front end gives
// it a clock and a FrontEnd, forwards the player's input, wakes it when it asks, and draws.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "day/day.h"
#include "day/speech.h"
#include "midend/focus.h"
#include "midend/map_cursor.h"
#include "midend/map_drawing.h"
#include "platform/timer_engine.h"

namespace midend {

using platform::Millis;

// What the midend asks of its front end.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    // The main window has loaded: the clips can be read.
    virtual void loadSounds() {}
    // Starts a clip now and gives its length, which a waiting play holds the day for (zero: a
    // clip that is missing or cannot play, which plays nothing and holds nothing).
    virtual Millis play(day::Clip clip, bool wait) = 0;
    // Once the clip's length has passed: how much longer until its end has been heard (a sound
    // server may start it a little late). The day waits for that too, within a margin.
    virtual Millis untilHeard() const { return 0; }
    // The keyboard's focus is to move to the stop (after the midend's own decision).
    virtual void moveFocus(Stop) {}
    virtual void openHelp() {}
    // False only when the request to the desktop could not be made at all.
    virtual bool openWebPage(const std::string& /*address*/) { return true; }
    virtual void showCriticalMessage(const day::Message& /*title*/, const day::Message& /*text*/) {}
    virtual void exitProgram() {}
};

// Whether Go and Return were enabled when the last pause came (the runner's snapshot shows it;
// Resume gives them back from the car's phase, so no rule needs it).
struct PausedControls {
    bool go = false, returnHome = false;
};

class Midend : private day::Effects {
public:
    // lateness: how late a tick may land and still keep its schedule (the real clock's jitter).
    Midend(const platform::Clock& clock, day::Random& random, FrontEnd& frontEnd,
           day::Pace pace = day::Pace::normal, Millis lateness = 0);

    // Plays at another pace: possible only before the main window is loaded, which is when the
    // day reads it (false, changing nothing, afterwards).
    bool setPace(day::Pace pace);
    // The classroom lock: no Exit between days, no web site, and a close request never ends the
    // program (the About window's at start-up does nothing).
    void setKiosk(bool on);
    bool kiosk() const { return kiosk_; }

    // Input as a person makes it: at once, or, while a sound holds the day, in order when the
    // hold ends. Nothing reaches the rules once the game has ended.
    void click(day::Button b);
    void spin(day::Spinner s, bool up);
    void stepRound(day::Spinner s);
    void press(int px, int py);
    // A close request from the desktop on a window: that window's own way out is pressed.
    void closeRequested(Window w);

    // The map's keyboard cursor. It starts on the shop and follows it when a new day moves it;
    // a press on it is a press at the block's centre, which meets every rule a mouse press meets.
    void moveCursor(int east, int north);
    void cursorHome();
    // To the next order on the board, wrapping round; false, leaving it, when there is none.
    bool cursorToNextOrder();
    void pressCursor();
    day::Block cursor() const { return cursor_.block(); }
    // The next-order button: the cursor jumps, and what a screen reader says of it (the block
    // it now stands on, or that no order waits) joins the announcements.
    void nextOrder();

    // The keyboard's focus, as the front end reports it (none: outside the game's controls).
    void focusMovedTo(std::optional<Stop> s) { focus_ = s; }
    std::optional<Stop> focus() const { return focus_; }
    // Tab and Shift+Tab in the active window: moves the focus along the usable stops.
    std::optional<Stop> tab(bool forward);

    // Runs the ticks due by now, then the input that waited; gives how long until it should be
    // woken again, or nothing while no timer runs and nothing holds the day.
    std::optional<Millis> wake();
    std::optional<Millis> untilWake() const;
    // Virtual time: delivers every tick due up to `until`, each at its own moment, and leaves
    // the clock there (or at the end of a hold that lasts beyond it).
    void runUntil(platform::VirtualClock& clock, Millis until);
    // Called after every handler the rules run: each input and each tick.
    void setAfterHandler(std::function<void()> hook) { afterHandler_ = std::move(hook); }

    // The day's time: the clock's, or the end of the sound that holds the day.
    Millis now() const { return engine_.dayNow(); }
    bool held() const { return engine_.held(); }
    bool ended() const { return day_->ended(); }

    const day::Day& day() const { return *day_; }
    const platform::TimerEngine& timers() const { return engine_; }
    const PausedControls& pausedControls() const { return pausedControls_; }

    // The sentences that happened since the last call (the day's news and the next-order
    // button's answers), for a screen reader, in order.
    std::vector<day::Message> takeAnnouncements();
    day::Message status(day::Status what) const { return day::statusReport(*day_, what); }
    // The map to draw, with the outline on the block the focus acts on.
    DrawList mapDrawing() const { return drawMap(mapSource()); }
    // What that map is drawn from: while it stays the same, so does the map.
    MapSource mapSource() const { return midend::mapSource(*day_, outlinedBlock(*day_, focus_, cursor_.block())); }

private:
    // day::Effects
    void loadSounds() override { frontEnd_.loadSounds(); }
    void playSound(day::Clip clip, bool wait) override;
    void focusStartButton() override;
    void openHelp() override { frontEnd_.openHelp(); }
    bool openWebPage(const std::string& address) override { return frontEnd_.openWebPage(address); }
    void showCriticalMessage(const day::Message& t, const day::Message& m) override { frontEnd_.showCriticalMessage(t, m); }
    void exitProgram() override { frontEnd_.exitProgram(); }

    void whenFree(std::function<void()> act);
    void runWaitingInput();
    void afterHandler();
    void followHome();
    void notePause();

    FrontEnd& frontEnd_;
    day::Random& random_;
    platform::TimerEngine engine_;
    std::optional<day::Day> day_;  // made again by setPace before the main window loads
    std::deque<std::function<void()>> waitingInput_;
    // How much longer than its length a sound may still hold the day, in case it never ends.
    static constexpr Millis maxHeardMargin = 500;
    Millis heardBy_ = 0;       // when the day lets go of the last sound at the latest
    bool soundHeld_ = false;   // the hold is a sound's, whose end is yet to be heard
    bool waking_ = false;
    MapCursor cursor_;
    day::Block home_{0, 0};
    std::optional<Stop> focus_;
    day::DayDigest told_;      // the day as the last announcements left it
    std::vector<day::Message> said_;
    std::function<void()> afterHandler_;
    PausedControls pausedControls_;
    PausedControls beforePause_;  // as the picture showed them while the day was not paused
    bool wasPaused_ = false;
    bool kiosk_ = false;
};

}  // namespace midend
