// The life of a day: Start, Pause, Resume, Stop and the game clock.
#include <cmath>

#include "day.h"
#include "text.h"  // roundHalfEven

namespace day {

// Start, pause and resume share one button, and the phase alone picks which it does. stopDay
// leaves the phase as it was; finishStopAfterResults is what makes it idle again, so a new day can
// start from here after that step.
void Day::startPauseClick() {
    switch (s_.phase) {
    case DayPhase::idle: startDay(); break;
    case DayPhase::running: pauseDay(); break;
    case DayPhase::paused: resumeDay(); break;
    }
}

void Day::startDay() {
    s_.orders.clear();
    // For a random value from 0 up to but not including 1, the floor gives 0..17 and the
    // coordinate 2..19; 0.5 gives 2 + 9 = 11. The x is then never 0, the value shopPlaced() reads
    // as no shop.
    s_.home.x = 2 + static_cast<int>(std::floor((GridSize - 2) * random_.next()));
    s_.home.y = 2 + static_cast<int>(std::floor((GridSize - 2) * random_.next()));
    s_.carAt = s_.target = s_.home;
    s_.car = CarPhase::waitingAtShop;
    s_.carPizzas = 0;
    drawn_.targetShown = s_.home;
    s_.carMessage = {CarMessage::Kind::readyAtShop, s_.home};
    s_.phase = DayPhase::running;
    s_.clockHour = DayStartHour;
    s_.clockMinute = 0;
    s_.unitsDriven = s_.onTimePizzas = s_.latePizzas = s_.sales = s_.missedPizzas = 0;
    s_.pizzasBaked = s_.pizzasReady = StartingStock;
    s_.ovenCount = 0;
    s_.baking = false;
    s_.ovenMessage = {};
    s_.phoneClosed = false;
    timers_.setInterval(TimerId::phone, roundHalfEven(FirstCallMaxMs * paceFactor(pace_) * random_.next()));
    s_.phonePeriodsLeft = 0;
    timers_.setEnabled(TimerId::clock, true);
    timers_.setEnabled(TimerId::phone, true);
}

void Day::pauseDay() {
    PauseMemory& m = s_.pause;
    s_.phase = DayPhase::paused;
    timers_.setEnabled(TimerId::phone, false);
    timers_.setEnabled(TimerId::clock, false);
    // Both flags must be read before these timers go off, because resumeDay turns back on just the
    // ones that were running. The phone and clock need no flag: resumeDay enables them
    // unconditionally.
    m.carTimerWasOn = timers_.enabled(TimerId::car);
    m.bakeTimerWasOn = timers_.enabled(TimerId::oven);
    if (m.carTimerWasOn) timers_.setEnabled(TimerId::car, false);
    if (m.bakeTimerWasOn) timers_.setEnabled(TimerId::oven, false);
}

void Day::resumeDay() {
    s_.phase = DayPhase::running;
    timers_.setEnabled(TimerId::phone, true);
    timers_.setEnabled(TimerId::clock, true);
    const PauseMemory& m = s_.pause;
    if (m.carTimerWasOn) timers_.setEnabled(TimerId::car, true);
    if (m.bakeTimerWasOn) timers_.setEnabled(TimerId::oven, true);
}

// Stop up to the results window; the rest runs when the player closes it.
void Day::stopDay() {
    playSound(Clip::fanfare, false);
    // The timers go off before dayResults reads the state, so the figures come from a day that no
    // longer ticks.
    for (TimerId t : {TimerId::car, TimerId::oven, TimerId::clock, TimerId::phone})
        timers_.setEnabled(t, false);
    results_ = dayResults(s_, pace_);
    win_.resultsWindow = WindowState::modal;
}

void Day::finishStopAfterResults() {
    s_.phase = DayPhase::idle;
    fx_.focusStartButton();
}

void Day::clockTick() {
    ++s_.clockMinute;
    if (s_.clockMinute >= 60) {
        s_.clockMinute = 0;
        // The minute is already 0 here, so 59 minutes past the last hour becomes DayEndHour:00
        // before the results are made. The early return skips the order expiry for that final
        // tick.
        if (++s_.clockHour == DayEndHour) {
            stopDay();
            return;
        }
    }
    expireOldestOrder();
}

}  // namespace day
