// Input routing and the window-level commands: start-up, About, Info, Help, results, Exit.
#include "day.h"

#include "text.h"

namespace day {

Day::Day(Effects& fx, Timers& timers, Random& random, WebSettings web)
    : fx_(fx), timers_(timers), random_(random), web_(std::move(web)) {}

bool Day::mainWindowActive() const {
    return !ended_ && win_.frmPizza == WindowState::shown && win_.frmAbout != WindowState::modal &&
           win_.frmSales == WindowState::notLoaded;
}

bool Day::aboutWindowActive() const {
    return !ended_ && (win_.frmAbout == WindowState::shown || win_.frmAbout == WindowState::modal) &&
           win_.frmSales == WindowState::notLoaded;
}

bool Day::reachable(Button b) const {
    switch (b) {
    case Button::cmdRun:
    case Button::Command2: return aboutWindowActive();
    case Button::salesReturn: return !ended_ && win_.frmSales == WindowState::modal;
    default: break;
    }
    if (!mainWindowActive()) return false;
    switch (b) {
    case Button::cmdNew: return el_.usable(El::cmdNew);
    case Button::cmdexit: return el_.usable(El::cmdexit);
    case Button::cmdLoad: return el_.usable(El::cmdLoad);
    case Button::cmdGo: return el_.usable(El::cmdGo);
    case Button::cmdReturn: return el_.usable(El::cmdReturn);
    case Button::cmdBake: return el_.usable(El::cmdBake) && el_[El::fraBake].enabled;
    default: return true;  // cmdInfo, cmdHelp and the shop marker are always there
    }
}

bool Day::reachable(Spinner sp) const {
    if (!mainWindowActive()) return false;
    switch (sp) {
    case Spinner::spnBake: return el_.usable(El::spnBake) && el_[El::fraBake].enabled;
    case Spinner::spnX: return el_.usable(El::spnX);
    case Spinner::spnY: return el_.usable(El::spnY);
    }
    return false;
}

bool Day::click(Button b) {
    if (!reachable(b)) return false;
    switch (b) {
    case Button::cmdNew: cmdNewClick(); break;
    case Button::cmdexit: cmdexitClick(); break;
    case Button::cmdInfo: cmdInfoClick(); break;
    case Button::cmdHelp: cmdHelpClick(); break;
    case Button::cmdLoad: cmdLoadClick(); break;
    case Button::cmdGo: cmdGoClick(); break;
    case Button::cmdReturn: cmdReturnClick(); break;
    case Button::cmdBake: cmdBakeClick(); break;
    case Button::lblHome: lblHomeClick(); break;
    case Button::cmdRun: cmdRunClick(); break;
    case Button::Command2: Command2Click(); break;
    case Button::salesReturn: salesReturnClick(); break;
    }
    return true;
}

bool Day::spin(Spinner sp, bool up) {
    if (!reachable(sp)) return false;
    switch (sp) {
    case Spinner::spnBake: spnBakeSpin(up); break;
    case Spinner::spnX: spnTargetSpin(s_.TargetX, up); break;
    case Spinner::spnY: spnTargetSpin(s_.TargetY, up); break;
    }
    return true;
}

void Day::tick(TimerId id) {
    if (ended_ || win_.frmPizza == WindowState::notLoaded) return;
    switch (id) {
    case TimerId::timClock: timClockTimer(); break;
    case TimerId::timPhone: timPhoneTimer(); break;
    case TimerId::timBake: timBakeTimer(); break;
    case TimerId::timCar: timCarTimer(); break;
    }
}

// The About window's OK: hides it and shows the main window, loading it the first time.
void Day::cmdRunClick() {
    win_.frmAbout = WindowState::hidden;
    if (win_.frmPizza == WindowState::notLoaded) {
        win_.frmPizza = WindowState::hidden;
        frmPizzaLoad();
    }
    win_.frmPizza = WindowState::shown;
}

void Day::frmPizzaLoad() {
    random_.seed();
    s_.DayInProgress = 0;
    AppDir = fx_.appDir();
    timers_.setInterval(TimerId::timClock, 2500);
    timers_.setInterval(TimerId::timCar, roundHalfEven(3.0 / 20.0 * 2500.0));
    s_.PhoneSound = fx_.readWholeFile(AppDir + "phone.wav");
    s_.CarBeepSound = fx_.readWholeFile(AppDir + "carbeep.wav");
    s_.DingSound = fx_.readWholeFile(AppDir + "ding.wav");
    s_.TadaSound = fx_.readWholeFile(AppDir + "tada.wav");
}

void Day::Command2Click() {
    if (!fx_.openWebPage(web_.HomePageAddress))
        fx_.showCriticalMessage(
            "On-Line Access Error",
            "An error has occurred trying to go on-line. Try connecting to the internet in your "
            "usual manner and connect to:\r\n\r\n" + web_.ManualVisitAddress);
}

void Day::cmdInfoClick() { win_.frmAbout = WindowState::modal; }

void Day::cmdHelpClick() { fx_.openHelp(AppDir + "pizza.hlp"); }

// The results window's Return: unloads it, and the interrupted Stop goes on.
void Day::salesReturnClick() {
    win_.frmSales = WindowState::notLoaded;
    results_.reset();
    StopAfterResults();
}

void Day::cmdexitClick() {
    if (s_.DayInProgress == 0) {
        ended_ = true;
        fx_.exitProgram();
    } else {
        Stop();
    }
}

}  // namespace day
