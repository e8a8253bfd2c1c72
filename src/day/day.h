// The delivery day: the game state and every handler; what the windows show of it is made by
// present() (presentation.h).
// Input reaches the rules through click(), spin() and press(), which let through only what a
// person could do at that moment; timer ticks come through tick().
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "day_state.h"
#include "elements.h"
#include "presentation.h"
#include "geometry.h"
#include "pace.h"
#include "ports.h"
#include "results.h"

namespace day {

// Things that can be clicked: main-window buttons and the shop marker, the About window's two
// buttons and the results window's Return.
// Their public names (cmdNew, lblHome, ...) are in names.h.
enum class Button {
    startPause, exitStop, info, help, loadCar, go, returnHome, bake, shopMarker,  // main window
    aboutOk, aboutWebSite,                                                          // About window
    resultsReturn,                                                                  // results window
};
// The oven's count and the car's target, east-west and north-south.
enum class Spinner { ovenCount, targetX, targetY };

// What lies on top at a pixel of the map, by the map's stacking order.
enum class MapLayer { rowNumber, car, home, blank, columnNumber, map };

// The maker's web site, opened by the About window's visit button.
struct WebSettings {
    std::string homePageAddress = "https://www.brightwick.example";
    std::string manualVisitAddress = "https://www.brightwick.example/logic.htm";
};

class Day {
public:
    // The pace is the run's: every timer of the day runs that many times slower.
    Day(Effects& fx, Timers& timers, Random& random, Pace pace = Pace::normal, WebSettings web = {});

    // Input as a person makes it. Each returns false, doing nothing, when the target could not
    // be reached (its window is not the active one, or it is hidden or disabled).
    bool click(Button b);
    // The classroom lock for the run (DayState::kiosk).
    void setKiosk(bool on) { s_.kiosk = on; }
    bool spin(Spinner s, bool up);
    // Space or Enter on a spin button: one step up, and from the top back to the bottom, so a
    // player with a single key (a switch) reaches every value.
    bool stepRound(Spinner s);
    bool press(int px, int py);  // a mouse press on the map
    bool reachable(Button b) const;
    bool reachable(Spinner s) const;

    void tick(TimerId id);

    MapLayer layerAt(int px, int py) const;
    // Whether the blank cover hides what lies on this block (it never hides an open order).
    bool blankCovers(Block b) const;

    const DayState& state() const { return s_; }
    const DrawState& drawn() const { return drawn_; }
    Pace pace() const { return pace_; }
    Presentation presentation() const { return present(s_, drawn_); }
    Elements elements() const { return present(s_, drawn_).elements; }
    MapMarks marks() const { return mapMarks(s_, drawn_); }
    const std::vector<Order>& orders() const { return s_.orders; }
    // The order board's entries as shown, first to last.
    std::vector<Message> board() const;
    const Windows& windows() const { return win_; }
    const std::optional<Results>& results() const { return results_; }
    bool ended() const { return ended_; }
    bool mainWindowActive() const;
    bool aboutWindowActive() const;
    // What the car may do now: be sent out to a block, or be called home.
    bool carMayBeSentOut() const;
    bool carMayBeCalledHome() const;

private:
    // Window commands.
    void aboutOkClick();
    void aboutWebClick();
    void infoClick();
    void helpClick();
    void resultsReturnClick();
    void loadMainWindow();

    // Day control and clock.
    void startPauseClick();
    void exitStopClick();
    void startDay();
    void pauseDay();
    void resumeDay();
    void stopDay();
    void finishStopAfterResults();
    void clockTick();

    // Phone and order board.
    void phoneTick();
    void placeOrder();
    void expireOldestOrder();

    // Oven.
    void ovenCountSpin(bool up);
    void bakeClick();
    void ovenTick();

    // Car.
    void loadCarClick();
    void goClick();
    void returnHomeClick();
    void shopMarkerClick();
    void targetSpin(int& coordinate, bool up);
    void targetStepRound(int& coordinate);
    void carTick();
    void arriveAtCustomer();
    void mapPress(int px, int py);

    void startDriving(CarMessage message);

    void playSound(Clip clip, bool wait) { fx_.playSound(clip, wait); }
    // A game minute, in real milliseconds at the run's pace.
    int minuteMs() const { return gameMinuteMs(pace_); }

    Effects& fx_;
    Timers& timers_;
    Random& random_;
    Pace pace_;
    WebSettings web_;
    DayState s_;
    DrawState drawn_;
    Windows win_;
    std::optional<Results> results_;
    bool ended_ = false;
};

}  // namespace day
