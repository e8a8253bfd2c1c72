// The life of a day: Start, Pause, Resume, Stop and the game clock.
#include <cmath>

#include "day.h"
#include "text.h"

namespace day {

void Day::startPauseClick() {
    switch (s_.phase) {
    case DayPhase::idle: startDay(); break;
    case DayPhase::running: pauseDay(); break;
    case DayPhase::paused: resumeDay(); break;
    }
}

void Day::startDay() {
    s_.orders.clear();
    s_.home.x = 2 + static_cast<int>(std::floor((GridSize - 2) * random_.next()));
    s_.home.y = 2 + static_cast<int>(std::floor((GridSize - 2) * random_.next()));
    s_.carAt = s_.target = s_.home;
    s_.car = CarPhase::waitingAtShop;
    s_.carPizzas = 0;
    marks_.carVisible = false;
    el_.setCaption(El::lblCarPizzas, "0");
    el_.setCaption(El::lblXY, coordText(s_.home));
    tellCar({CarMessage::Kind::readyAtShop, s_.home});
    placeHome(s_.home);
    el_.setCaption(El::cmdexit, "&Stop");
    s_.phase = DayPhase::running;
    el_.setCaption(El::cmdNew, "&Pause");
    s_.clockHour = DayStartHour;
    s_.clockMinute = 0;
    el_.setCaption(El::lblClock, clockText(s_.clockHour, s_.clockMinute));
    s_.unitsDriven = s_.onTimePizzas = s_.latePizzas = s_.sales = s_.missedPizzas = 0;
    el_.setCaption(El::lblSold, moneyText(s_.sales));
    s_.pizzasBaked = s_.pizzasReady = StartingStock;
    el_.setCaption(El::lblReady, countText(s_.pizzasReady));
    s_.ovenCount = 0;
    s_.baking = false;
    el_.setCaption(El::lblOven, "0");
    el_.setCaption(El::lblBake, countText(s_.ovenCount));
    el_.show(El::lblOven, false);
    el_.show(El::spnBake);
    el_.show(El::lblBake);
    el_.show(El::cmdBake);
    el_.enable(El::fraBake);
    el_.show(El::cmdLoad);
    el_.show(El::imgPhone);
    timers_.setInterval(TimerId::timPhone, roundHalfEven(FirstCallMaxMs * random_.next()));
    s_.phonePeriodsLeft = 0;
    timers_.setEnabled(TimerId::timClock, true);
    timers_.setEnabled(TimerId::timPhone, true);
}

void Day::pauseDay() {
    s_.phase = DayPhase::paused;
    el_.setCaption(El::cmdNew, "&Restart");
    timers_.setEnabled(TimerId::timPhone, false);
    timers_.setEnabled(TimerId::timClock, false);
    PauseMemory& m = s_.pause;
    m.carTimerWasOn = timers_.enabled(TimerId::timCar);
    m.bakeTimerWasOn = timers_.enabled(TimerId::timBake);
    // The car controls' own flags, so Resume gives back exactly what the player had.
    m.goWasEnabled = el_[El::cmdGo].enabled;
    m.returnWasEnabled = el_[El::cmdReturn].enabled;
    if (m.carTimerWasOn) timers_.setEnabled(TimerId::timCar, false);
    if (m.bakeTimerWasOn) timers_.setEnabled(TimerId::timBake, false);
    for (El e : {El::spnX, El::spnY, El::cmdGo, El::cmdReturn, El::cmdLoad, El::spnBake, El::cmdBake})
        el_.enable(e, false);
}

void Day::resumeDay() {
    s_.phase = DayPhase::running;
    el_.setCaption(El::cmdNew, "&Pause");
    timers_.setEnabled(TimerId::timPhone, true);
    timers_.setEnabled(TimerId::timClock, true);
    const PauseMemory& m = s_.pause;
    if (m.carTimerWasOn) timers_.setEnabled(TimerId::timCar, true);
    if (m.bakeTimerWasOn) timers_.setEnabled(TimerId::timBake, true);
    if (m.goWasEnabled) el_.enable(El::cmdGo);
    if (m.returnWasEnabled) el_.enable(El::cmdReturn);
    if (m.goWasEnabled) {
        el_.enable(El::spnX);
        el_.enable(El::spnY);
    }
    for (El e : {El::cmdLoad, El::spnBake, El::cmdBake}) el_.enable(e);
}

// Stop up to the results window; the rest runs when the player closes it.
void Day::stopDay() {
    playSound(Clip::tada, false);
    for (TimerId t : {TimerId::timCar, TimerId::timBake, TimerId::timClock, TimerId::timPhone})
        timers_.setEnabled(t, false);
    results_ = dayResults(s_);
    win_.frmSales = WindowState::modal;
}

void Day::finishStopAfterResults() {
    for (El e : {El::cmdGo, El::cmdReturn, El::spnX, El::spnY, El::cmdLoad, El::spnBake, El::cmdBake})
        el_.enable(e);
    s_.phase = DayPhase::idle;
    for (El e : {El::cmdLoad, El::cmdGo, El::cmdReturn, El::spnX, El::spnY, El::lblXY}) el_.show(e, false);
    el_.enable(El::fraBake, false);
    el_.setCaption(El::cmdexit, "&Exit");
    el_.setCaption(El::cmdNew, "&Start");
    fx_.focusStartButton();
}

void Day::clockTick() {
    ++s_.clockMinute;
    if (s_.clockMinute >= 60) {
        s_.clockMinute = 0;
        if (++s_.clockHour == DayEndHour) {
            el_.setCaption(El::lblClock, clockText(s_.clockHour, s_.clockMinute));
            stopDay();
            return;
        }
    }
    el_.setCaption(El::lblClock, clockText(s_.clockHour, s_.clockMinute));
    expireOldestOrder();
}

}  // namespace day
