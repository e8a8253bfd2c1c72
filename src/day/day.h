// The delivery day: the game state, the main window's element model and every handler.
// Input reaches the rules through click(), spin() and press(), which let through only what a
// person could do at that moment; timer ticks come through tick().
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "day_state.h"
#include "elements.h"
#include "geometry.h"
#include "ports.h"
#include "results.h"

namespace day {

// Things that can be clicked: main-window buttons and the shop marker, the About window's two
// buttons and the results window's Return.
enum class Button {
    cmdNew, cmdexit, cmdInfo, cmdHelp, cmdLoad, cmdGo, cmdReturn, cmdBake, lblHome,
    cmdRun, Command2, salesReturn,
};
enum class Spinner { spnBake, spnX, spnY };

// What lies on top at a pixel of the map, by the map's stacking order.
enum class MapLayer { rowNumber, car, home, blank, columnNumber, map };

// The maker's web site, opened by the About window's visit button.
struct WebSettings {
    std::string HomePageAddress = "https://www.brightwick.example";
    std::string ManualVisitAddress = "https://www.brightwick.example/logic.htm";
};

class Day {
public:
    Day(Effects& fx, Timers& timers, Random& random, WebSettings web = {});

    // Input as a person makes it. Each returns false, doing nothing, when the target could not
    // be reached (its window is not the active one, or it is hidden or disabled).
    bool click(Button b);
    bool spin(Spinner s, bool up);
    bool press(int px, int py);  // a mouse press on the map
    bool reachable(Button b) const;
    bool reachable(Spinner s) const;

    void tick(TimerId id);

    MapLayer layerAt(int px, int py) const;
    // Whether the blank cover hides what lies on this block (it never hides an open order).
    bool blankCovers(Block b) const;

    const DayState& state() const { return s_; }
    const Elements& elements() const { return el_; }
    const std::vector<std::string>& board() const { return lstPizza_; }
    const MapMarks& marks() const { return marks_; }
    const Windows& windows() const { return win_; }
    const std::optional<Results>& results() const { return results_; }
    bool ended() const { return ended_; }
    // The help file F1 opens: the bare name until the main window has loaded.
    std::string helpFile() const { return AppDir + "pizza.hlp"; }
    bool mainWindowActive() const;
    bool aboutWindowActive() const;

private:
    // Window commands.
    void cmdRunClick();
    void Command2Click();
    void cmdInfoClick();
    void cmdHelpClick();
    void salesReturnClick();
    void frmPizzaLoad();

    // Day control and clock.
    void cmdNewClick();
    void cmdexitClick();
    void Start();
    void Pause();
    void Resume();
    void Stop();
    void StopAfterResults();
    void timClockTimer();

    // Phone and order board.
    void timPhoneTimer();
    void placeOrder();
    void expireOldestOrder();

    // Oven.
    void spnBakeSpin(bool up);
    void cmdBakeClick();
    void timBakeTimer();

    // Car.
    void cmdLoadClick();
    void cmdGoClick();
    void cmdReturnClick();
    void lblHomeClick();
    void spnTargetSpin(int& coordinate, bool up);
    void timCarTimer();
    void arriveAtCustomer();
    void removeDeliveredEntry();
    void picPizzaMouseDown(int px, int py);

    // Map operations.
    void PlaceCarPicture(int x, int y);
    void BlankOutCell(int x, int y);
    void placeHome(int x, int y);

    void PlaySoundClip(Clip clip, const std::string& bytes, bool wait) { fx_.playSound(clip, bytes, wait); }
    int gameMinutes() const { return s_.ClockHour * 60 + s_.ClockMinute; }

    Effects& fx_;
    Timers& timers_;
    Random& random_;
    WebSettings web_;
    DayState s_;
    Elements el_;
    std::vector<std::string> lstPizza_;
    MapMarks marks_;
    Windows win_;
    std::optional<Results> results_;
    std::string AppDir;
    bool ended_ = false;
};

}  // namespace day
