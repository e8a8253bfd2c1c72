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
    el_.setCaption(El::carCount, "0");
    el_.setCaption(El::targetText, coordText(s_.home));
    tellCar({CarMessage::Kind::readyAtShop, s_.home});
    placeHome(s_.home);
    el_.setCaption(El::exitStopButton, "&Stop");
    s_.phase = DayPhase::running;
    el_.setCaption(El::startPauseButton, "&Pause");
    s_.clockHour = DayStartHour;
    s_.clockMinute = 0;
    el_.setCaption(El::clock, clockText(s_.clockHour, s_.clockMinute));
    s_.unitsDriven = s_.onTimePizzas = s_.latePizzas = s_.sales = s_.missedPizzas = 0;
    el_.setCaption(El::sales, moneyText(s_.sales));
    s_.pizzasBaked = s_.pizzasReady = StartingStock;
    el_.setCaption(El::readyCount, countText(s_.pizzasReady));
    s_.ovenCount = 0;
    s_.baking = false;
    el_.setCaption(El::ovenMessage, "0");
    el_.setCaption(El::ovenCountText, countText(s_.ovenCount));
    el_.show(El::ovenMessage, false);
    el_.show(El::ovenCountSpinner);
    el_.show(El::ovenCountText);
    el_.show(El::bakeButton);
    el_.enable(El::ovenFrame);
    el_.show(El::loadCarButton);
    el_.show(El::phonePicture);
    timers_.setInterval(TimerId::phone, roundHalfEven(FirstCallMaxMs * random_.next()));
    s_.phonePeriodsLeft = 0;
    timers_.setEnabled(TimerId::clock, true);
    timers_.setEnabled(TimerId::phone, true);
}

void Day::pauseDay() {
    s_.phase = DayPhase::paused;
    el_.setCaption(El::startPauseButton, "&Restart");
    timers_.setEnabled(TimerId::phone, false);
    timers_.setEnabled(TimerId::clock, false);
    PauseMemory& m = s_.pause;
    m.carTimerWasOn = timers_.enabled(TimerId::car);
    m.bakeTimerWasOn = timers_.enabled(TimerId::oven);
    // The car controls' own flags, so Resume gives back exactly what the player had.
    m.goWasEnabled = el_[El::goButton].enabled;
    m.returnWasEnabled = el_[El::returnButton].enabled;
    if (m.carTimerWasOn) timers_.setEnabled(TimerId::car, false);
    if (m.bakeTimerWasOn) timers_.setEnabled(TimerId::oven, false);
    for (El e : {El::targetXSpinner, El::targetYSpinner, El::goButton, El::returnButton, El::loadCarButton, El::ovenCountSpinner, El::bakeButton})
        el_.enable(e, false);
}

void Day::resumeDay() {
    s_.phase = DayPhase::running;
    el_.setCaption(El::startPauseButton, "&Pause");
    timers_.setEnabled(TimerId::phone, true);
    timers_.setEnabled(TimerId::clock, true);
    const PauseMemory& m = s_.pause;
    if (m.carTimerWasOn) timers_.setEnabled(TimerId::car, true);
    if (m.bakeTimerWasOn) timers_.setEnabled(TimerId::oven, true);
    if (m.goWasEnabled) el_.enable(El::goButton);
    if (m.returnWasEnabled) el_.enable(El::returnButton);
    if (m.goWasEnabled) {
        el_.enable(El::targetXSpinner);
        el_.enable(El::targetYSpinner);
    }
    for (El e : {El::loadCarButton, El::ovenCountSpinner, El::bakeButton}) el_.enable(e);
}

// Stop up to the results window; the rest runs when the player closes it.
void Day::stopDay() {
    playSound(Clip::fanfare, false);
    for (TimerId t : {TimerId::car, TimerId::oven, TimerId::clock, TimerId::phone})
        timers_.setEnabled(t, false);
    results_ = dayResults(s_);
    win_.resultsWindow = WindowState::modal;
}

void Day::finishStopAfterResults() {
    for (El e : {El::goButton, El::returnButton, El::targetXSpinner, El::targetYSpinner, El::loadCarButton, El::ovenCountSpinner, El::bakeButton})
        el_.enable(e);
    s_.phase = DayPhase::idle;
    for (El e : {El::loadCarButton, El::goButton, El::returnButton, El::targetXSpinner, El::targetYSpinner, El::targetText}) el_.show(e, false);
    el_.enable(El::ovenFrame, false);
    el_.setCaption(El::exitStopButton, "&Exit");
    el_.setCaption(El::startPauseButton, "&Start");
    fx_.focusStartButton();
}

void Day::clockTick() {
    ++s_.clockMinute;
    if (s_.clockMinute >= 60) {
        s_.clockMinute = 0;
        if (++s_.clockHour == DayEndHour) {
            el_.setCaption(El::clock, clockText(s_.clockHour, s_.clockMinute));
            stopDay();
            return;
        }
    }
    el_.setCaption(El::clock, clockText(s_.clockHour, s_.clockMinute));
    expireOldestOrder();
}

}  // namespace day
