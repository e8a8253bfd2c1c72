// The life of a day: Start, Pause, Resume, Stop and the game clock.
#include <cmath>

#include "day.h"
#include "text.h"

namespace day {

void Day::cmdNewClick() {
    switch (s_.RunState) {
    case 0: Start(); break;
    case 1: Pause(); break;
    default: Resume(); break;
    }
}

void Day::Start() {
    s_.DayInProgress = 1;
    s_.Orders.fill(0);
    s_.HomeX = 2 + static_cast<int>(std::floor(18 * random_.next()));
    s_.HomeY = 2 + static_cast<int>(std::floor(18 * random_.next()));
    s_.Orders(s_.HomeX, s_.HomeY) = -1;
    s_.CarX = s_.TargetX = s_.HomeX;
    s_.CarY = s_.TargetY = s_.HomeY;
    s_.CarPizzas = 0;
    marks_.carVisible = false;  // the order cells go with the board below
    el_.setCaption(El::lblCarPizzas, "0");
    s_.HomeText = CoordText(s_.TargetX, s_.TargetY);
    el_.setCaption(El::lblXY, s_.HomeText);
    el_.setCaption(El::lblCar, "Car at Crustopolis:\r" + s_.HomeText);
    placeHome(s_.HomeX, s_.HomeY);
    lstPizza_.clear();
    el_.setCaption(El::cmdexit, "&Stop");
    s_.RunState = 1;
    el_.setCaption(El::cmdNew, "&Pause");
    s_.ClockHour = 6;
    s_.ClockMinute = 0;
    el_.setCaption(El::lblClock, "6:00");
    s_.UnitsDriven = s_.OnTimePizzas = s_.LatePizzas = s_.Sales = s_.MissedPizzas = 0;
    el_.setCaption(El::lblSold, "$0");
    s_.PizzasBaked = s_.PizzasReady = 8;
    el_.setCaption(El::lblReady, "8");
    s_.OvenCount = 0;
    el_.setCaption(El::lblOven, "0");
    el_.setCaption(El::lblBake, "0");
    el_.show(El::lblOven, false);
    el_.show(El::spnBake);
    el_.show(El::lblBake);
    el_.show(El::cmdBake);
    el_.enable(El::fraBake);
    el_.show(El::cmdLoad);
    el_.show(El::imgPhone);
    timers_.setInterval(TimerId::timPhone, roundHalfEven(5000 * random_.next()));
    s_.PhonePeriodsLeft = 0;
    timers_.setEnabled(TimerId::timClock, true);
    timers_.setEnabled(TimerId::timPhone, true);
}

void Day::Pause() {
    s_.RunState = 2;
    el_.setCaption(El::cmdNew, "&Restart");
    timers_.setEnabled(TimerId::timPhone, false);
    timers_.setEnabled(TimerId::timClock, false);
    PauseMemory& m = s_.Pause;
    m.CarTimerWasOn = timers_.enabled(TimerId::timCar);
    m.BakeTimerWasOn = timers_.enabled(TimerId::timBake);
    m.GoWasEnabled = el_[El::cmdGo].enabled;
    m.ReturnWasEnabled = el_[El::cmdReturn].enabled;
    if (m.CarTimerWasOn) timers_.setEnabled(TimerId::timCar, false);
    if (m.BakeTimerWasOn) timers_.setEnabled(TimerId::timBake, false);
    for (El e : {El::spnX, El::spnY, El::cmdGo, El::cmdReturn, El::cmdLoad, El::spnBake, El::cmdBake})
        el_.enable(e, false);
}

void Day::Resume() {
    s_.RunState = 1;
    el_.setCaption(El::cmdNew, "&Pause");
    timers_.setEnabled(TimerId::timPhone, true);
    timers_.setEnabled(TimerId::timClock, true);
    const PauseMemory& m = s_.Pause;
    if (m.CarTimerWasOn) timers_.setEnabled(TimerId::timCar, true);
    if (m.BakeTimerWasOn) timers_.setEnabled(TimerId::timBake, true);
    if (m.GoWasEnabled) el_.enable(El::cmdGo);
    if (m.ReturnWasEnabled) el_.enable(El::cmdReturn);
    if (m.GoWasEnabled) {
        el_.enable(El::spnX);
        el_.enable(El::spnY);
    }
    for (El e : {El::cmdLoad, El::spnBake, El::cmdBake}) el_.enable(e);
}

// Stop up to the results window; the rest runs when the player closes it.
void Day::Stop() {
    PlaySoundClip(Clip::tada, s_.TadaSound, false);
    for (TimerId t : {TimerId::timCar, TimerId::timBake, TimerId::timClock, TimerId::timPhone})
        timers_.setEnabled(t, false);
    results_ = dayResults(s_, el_.caption(El::lblClock));
    win_.frmSales = WindowState::modal;
    fx_.showResults(*results_);
}

void Day::StopAfterResults() {
    for (El e : {El::cmdGo, El::cmdReturn, El::spnX, El::spnY, El::cmdLoad, El::spnBake, El::cmdBake})
        el_.enable(e);
    s_.DayInProgress = 0;
    for (El e : {El::cmdLoad, El::cmdGo, El::cmdReturn, El::spnX, El::spnY, El::lblXY}) el_.show(e, false);
    el_.enable(El::fraBake, false);
    el_.setCaption(El::cmdexit, "&Exit");
    s_.RunState = 0;
    el_.setCaption(El::cmdNew, "&Start");
    fx_.focusNew();
}

void Day::timClockTimer() {
    ++s_.ClockMinute;
    if (s_.ClockMinute >= 60) {
        s_.ClockMinute = 0;
        if (s_.ClockHour++ == 10) {
            el_.setCaption(El::lblClock, "11:00");
            Stop();
            return;
        }
    }
    el_.setCaption(El::lblClock, clockText(s_.ClockHour, s_.ClockMinute));
    expireOldestOrder();
}

}  // namespace day
