// Input routing and the window-level commands: start-up, About, Info, Help, results, Exit.
#include "day.h"

#include "order_board.h"
#include "text.h"

namespace day {

Day::Day(Effects& fx, Timers& timers, Random& random, WebSettings web)
    : fx_(fx), timers_(timers), random_(random), web_(std::move(web)) {
    // The clock's interval as the main window was designed; its load handler sets the real one.
    timers_.setInterval(TimerId::timClock, ClockStoredIntervalMs);
}

bool Day::mainWindowActive() const {
    return !ended_ && win_.frmPizza == WindowState::shown && win_.frmAbout != WindowState::modal &&
           win_.frmSales == WindowState::notLoaded;
}

bool Day::aboutWindowActive() const {
    return !ended_ && (win_.frmAbout == WindowState::shown || win_.frmAbout == WindowState::modal) &&
           win_.frmSales == WindowState::notLoaded;
}

// The car goes out only from a running day, loaded at the shop or standing at a customer.
bool Day::carMayBeSentOut() const {
    return s_.phase == DayPhase::running &&
           (s_.car == CarPhase::loadedAtShop || s_.car == CarPhase::atCustomer);
}

bool Day::carMayBeCalledHome() const {
    return s_.phase == DayPhase::running && s_.car == CarPhase::atCustomer;
}

bool Day::reachable(Button b) const {
    switch (b) {
    case Button::cmdRun:
    case Button::Command2: return aboutWindowActive();
    case Button::salesReturn: return !ended_ && win_.frmSales == WindowState::modal;
    default: break;
    }
    if (!mainWindowActive()) return false;
    const bool running = s_.phase == DayPhase::running;
    switch (b) {
    case Button::cmdLoad: return running && s_.car == CarPhase::waitingAtShop;
    case Button::cmdGo: return carMayBeSentOut();
    case Button::cmdReturn: return carMayBeCalledHome();
    case Button::cmdBake: return running && !s_.baking;
    default: return true;  // Start, Stop, Info, Help and the shop marker are always there
    }
}

bool Day::reachable(Spinner sp) const {
    if (!mainWindowActive()) return false;
    switch (sp) {
    case Spinner::spnBake: return s_.phase == DayPhase::running && !s_.baking;
    case Spinner::spnX:
    case Spinner::spnY: return carMayBeSentOut();
    }
    return false;
}

bool Day::click(Button b) {
    if (!reachable(b)) return false;
    switch (b) {
    case Button::cmdNew: startPauseClick(); break;
    case Button::cmdexit: exitStopClick(); break;
    case Button::cmdInfo: infoClick(); break;
    case Button::cmdHelp: helpClick(); break;
    case Button::cmdLoad: loadCarClick(); break;
    case Button::cmdGo: goClick(); break;
    case Button::cmdReturn: returnHomeClick(); break;
    case Button::cmdBake: bakeClick(); break;
    case Button::lblHome: shopMarkerClick(); break;
    case Button::cmdRun: aboutOkClick(); break;
    case Button::Command2: aboutWebClick(); break;
    case Button::salesReturn: resultsReturnClick(); break;
    }
    return true;
}

bool Day::spin(Spinner sp, bool up) {
    if (!reachable(sp)) return false;
    switch (sp) {
    case Spinner::spnBake: ovenCountSpin(up); break;
    case Spinner::spnX: targetSpin(s_.target.x, up); break;
    case Spinner::spnY: targetSpin(s_.target.y, up); break;
    }
    return true;
}

void Day::tick(TimerId id) {
    if (ended_ || win_.frmPizza == WindowState::notLoaded) return;
    switch (id) {
    case TimerId::timClock: clockTick(); break;
    case TimerId::timPhone: phoneTick(); break;
    case TimerId::timBake: ovenTick(); break;
    case TimerId::timCar: carTick(); break;
    }
}

std::vector<std::string> Day::board() const {
    std::vector<std::string> entries;
    entries.reserve(s_.orders.size());
    for (const Order& o : s_.orders) entries.push_back(orderBoardEntry(o));
    return entries;
}

// The About window's OK: hides it and shows the main window, loading it the first time.
void Day::aboutOkClick() {
    win_.frmAbout = WindowState::hidden;
    if (win_.frmPizza == WindowState::notLoaded) {
        win_.frmPizza = WindowState::hidden;
        loadMainWindow();
    }
    win_.frmPizza = WindowState::shown;
}

void Day::loadMainWindow() {
    random_.seed();
    s_.phase = DayPhase::idle;
    timers_.setInterval(TimerId::timClock, GameMinuteMs);
    timers_.setInterval(TimerId::timCar, CarIntervalMs);
    fx_.loadSounds();
}

void Day::aboutWebClick() {
    if (!fx_.openWebPage(web_.HomePageAddress))
        fx_.showCriticalMessage(
            "On-Line Access Error",
            "An error has occurred trying to go on-line. Try connecting to the internet in your "
            "usual manner and connect to:\r\n\r\n" + web_.ManualVisitAddress);
}

void Day::infoClick() { win_.frmAbout = WindowState::modal; }

void Day::helpClick() { fx_.openHelp(); }

// The results window's Return: unloads it, and the interrupted Stop goes on.
void Day::resultsReturnClick() {
    win_.frmSales = WindowState::notLoaded;
    results_.reset();
    finishStopAfterResults();
}

void Day::exitStopClick() {
    if (!s_.dayInProgress()) {
        ended_ = true;
        fx_.exitProgram();
    } else {
        stopDay();
    }
}

}  // namespace day
