// Input routing and the window-level commands: start-up, About, Info, Help, results, Exit.
#include "day.h"

#include "order_board.h"
#include "text.h"

namespace day {

// The effects, timers and random source are kept by reference, so they must outlive the Day.
Day::Day(Effects& fx, Timers& timers, Random& random, Pace pace, WebSettings web)
    : fx_(fx), timers_(timers), random_(random), pace_(pace), web_(std::move(web)) {
    // The clock's interval as the main window was designed; its load handler sets the real one.
    timers_.setInterval(TimerId::clock, ClockStoredIntervalMs);
}

bool Day::mainWindowActive() const {
    return !ended_ && win_.mainWindow == WindowState::shown && win_.aboutWindow != WindowState::modal &&
           win_.resultsWindow == WindowState::notLoaded;
}

// About is active both on its own (shown) and on top of the main window (modal), but never while
// the results window is loaded.
bool Day::aboutWindowActive() const {
    return !ended_ && (win_.aboutWindow == WindowState::shown || win_.aboutWindow == WindowState::modal) &&
           win_.resultsWindow == WindowState::notLoaded;
}

// The car goes out when Go could be pressed, and comes home when Return could.
bool Day::carMayBeSentOut() const { return usable(s_, El::goButton); }

bool Day::carMayBeCalledHome() const { return usable(s_, El::returnButton); }

bool Day::reachable(Button b) const {
    // The other windows' buttons are decided before the main-window test below: with About modal
    // the main window is inactive, yet About's OK must still work.
    switch (b) {
    case Button::aboutOk: return aboutWindowActive();
    case Button::aboutWebSite: return aboutWindowActive() && !s_.kiosk;
    case Button::resultsReturn: return !ended_ && win_.resultsWindow == WindowState::modal;
    default: break;
    }
    if (!mainWindowActive()) return false;
    switch (b) {
    case Button::loadCar: return usable(s_, El::loadCarButton);
    case Button::go: return usable(s_, El::goButton);
    case Button::returnHome: return usable(s_, El::returnButton);
    case Button::bake: return usable(s_, El::bakeButton);
    case Button::exitStop: return usable(s_, El::exitStopButton);
    // The marker's own conditions are tested in shopMarkerClick(), so a click on it may be
    // accepted and change nothing.
    default: return true;  // Start, Info, Help and the shop marker are always there
    }
}

bool Day::reachable(Spinner sp) const {
    if (!mainWindowActive()) return false;
    switch (sp) {
    case Spinner::ovenCount: return usable(s_, El::ovenCountSpinner);
    case Spinner::targetX: return usable(s_, El::targetXSpinner);
    case Spinner::targetY: return usable(s_, El::targetYSpinner);
    }
    return false;
}

bool Day::click(Button b) {
    // The handlers rely on this guard: goClick() and returnHomeClick() do not check the car's
    // phase themselves, so calling them directly could send out a car that is already driving.
    if (!reachable(b)) return false;
    switch (b) {
    case Button::startPause: startPauseClick(); break;
    case Button::exitStop: exitStopClick(); break;
    case Button::info: infoClick(); break;
    case Button::help: helpClick(); break;
    case Button::loadCar: loadCarClick(); break;
    case Button::go: goClick(); break;
    case Button::returnHome: returnHomeClick(); break;
    case Button::bake: bakeClick(); break;
    case Button::shopMarker: shopMarkerClick(); break;
    case Button::aboutOk: aboutOkClick(); break;
    case Button::aboutWebSite: aboutWebClick(); break;
    case Button::resultsReturn: resultsReturnClick(); break;
    }
    // True means the click reached its target, not that something changed: Go with the car already
    // on the target block also ends here.
    return true;
}

bool Day::spin(Spinner sp, bool up) {
    if (!reachable(sp)) return false;
    switch (sp) {
    case Spinner::ovenCount: ovenCountSpin(up); break;
    case Spinner::targetX: targetSpin(s_.target.x, up); break;
    case Spinner::targetY: targetSpin(s_.target.y, up); break;
    }
    return true;
}

bool Day::stepRound(Spinner sp) {
    if (!reachable(sp)) return false;
    switch (sp) {
    // The oven's count wraps to 0, while targetStepRound() wraps to 1, because blocks are numbered
    // from 1 to GridSize.
    case Spinner::ovenCount: s_.ovenCount = s_.ovenCount >= OvenCapacity ? 0 : s_.ovenCount + 1; break;
    case Spinner::targetX: targetStepRound(s_.target.x); break;
    case Spinner::targetY: targetStepRound(s_.target.y); break;
    }
    return true;
}

void Day::tick(TimerId id) {
    // Looser than mainWindowActive(): ticks still get through while About is modal over the main
    // window, when clicks on that window are refused.
    if (ended_ || win_.mainWindow == WindowState::notLoaded) return;
    switch (id) {
    case TimerId::clock: clockTick(); break;
    case TimerId::phone: phoneTick(); break;
    case TimerId::oven: ovenTick(); break;
    case TimerId::car: carTick(); break;
    }
}

std::vector<Message> Day::board() const {
    std::vector<Message> entries;
    entries.reserve(s_.orders.size());
    for (const Order& o : s_.orders) entries.push_back(orderBoardEntry(o));
    return entries;
}

// The About window's OK: hides it and shows the main window, loading it the first time.
void Day::aboutOkClick() {
    win_.aboutWindow = WindowState::hidden;
    if (win_.mainWindow == WindowState::notLoaded) {
        // Hidden rather than shown during loading, so the main window accepts no input until its
        // intervals and sounds are set up. Leaving notLoaded also makes a later OK, after Info,
        // skip the loading.
        win_.mainWindow = WindowState::hidden;
        loadMainWindow();
    }
    win_.mainWindow = WindowState::shown;
}

void Day::loadMainWindow() {
    random_.seed();
    s_.phase = DayPhase::idle;
    // Replaces the clock interval from the constructor. The pace stretches intervals: a factor of
    // 2 doubles the time between car ticks, so the car drives at half speed.
    timers_.setInterval(TimerId::clock, minuteMs());
    timers_.setInterval(TimerId::car, CarIntervalMs * paceFactor(pace_));
    fx_.loadSounds();
}

void Day::aboutWebClick() {
    if (!fx_.openWebPage(web_.homePageAddress))
        fx_.showCriticalMessage(worded(MessageId::onlineErrorTitle),
                                lines({worded(MessageId::onlineErrorText), figure(""), figure(web_.manualVisitAddress)}));
}

// Modal makes mainWindowActive() false while the main window stays shown, so its buttons are
// refused until aboutOkClick() hides About again.
void Day::infoClick() { win_.aboutWindow = WindowState::modal; }

void Day::helpClick() { fx_.openHelp(); }

// The results window's Return: unloads it, and the interrupted Stop goes on.
void Day::resultsReturnClick() {
    // The window and its figures go first, so the rest of the Stop runs with no results window
    // loaded and the main window can count as active again.
    win_.resultsWindow = WindowState::notLoaded;
    results_.reset();
    finishStopAfterResults();
}

void Day::exitStopClick() {
    if (!s_.dayInProgress()) {
        // Set before exitProgram(), so that a click or tick arriving during the exit is already
        // refused by reachable() and tick().
        ended_ = true;
        fx_.exitProgram();
    } else {
        stopDay();
    }
}

}  // namespace day
