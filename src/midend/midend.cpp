// The midend: the day on the front end's clock, the hold, waiting input, cursor and focus.
#include "midend/midend.h"

#include <algorithm>

#include "midend/close_requests.h"

namespace midend {

Midend::Midend(const platform::Clock& clock, day::Random& random, FrontEnd& frontEnd, day::Pace pace,
               Millis lateness)
    : frontEnd_(frontEnd), random_(random), engine_(clock, lateness) {
    day_.emplace(static_cast<day::Effects&>(*this), engine_, random_, pace);
    told_ = day::digest(*day_);
    followHome();
    notePause();
}

bool Midend::setPace(day::Pace pace) {
    if (day_->windows().mainWindow != day::WindowState::notLoaded || ended()) return false;
    // Nothing the rules keep has happened yet: a day made anew at this pace is the same day.
    day_.emplace(static_cast<day::Effects&>(*this), engine_, random_, pace);
    day_->setKiosk(kiosk_);
    return true;
}

void Midend::setKiosk(bool on) {
    kiosk_ = on;
    day_->setKiosk(on);
}

void Midend::click(day::Button b) {
    whenFree([this, b] { day_->click(b); });
}

void Midend::spin(day::Spinner s, bool up) {
    whenFree([this, s, up] { day_->spin(s, up); });
}

void Midend::stepRound(day::Spinner s) {
    whenFree([this, s] { day_->stepRound(s); });
}

void Midend::press(int px, int py) {
    whenFree([this, px, py] { day_->press(px, py); });
}

void Midend::closeRequested(Window w) {
    whenFree([this, w] {
        if (const auto button = wayOutOnClose(w, day_->windows())) day_->click(*button);
        else if (!kiosk_) frontEnd_.exitProgram();
    });
}

void Midend::moveCursor(int east, int north) { cursor_.moveBy(east, north); }
void Midend::cursorHome() { cursor_.moveTo(home_); }

bool Midend::cursorToNextOrder() {
    std::vector<day::Block> orders;
    for (const day::Order& o : day_->orders())
        if (o.pizzas > 0) orders.push_back(o.block);
    if (orders.empty()) return false;
    cursor_.jumpToNextOrder(orders);
    return true;
}

void Midend::pressCursor() {
    const MapPoint centre = blockCentre(cursor_.block());
    press(centre.x, centre.y);
}

void Midend::nextOrder() {
    said_.push_back(cursorToNextOrder() ? day::describeBlock(*day_, cursor_.block()) : day::worded(day::MessageId::noOrders));
}

std::optional<Stop> Midend::tab(bool forward) {
    if (const auto next = nextStop(*day_, focus_, forward)) focus_ = next;
    return focus_;
}

// While a sound holds the day, input waits in order and runs when the hold ends.
void Midend::whenFree(std::function<void()> act) {
    if (ended()) return;
    if (engine_.held() || !waitingInput_.empty()) {
        waitingInput_.push_back(std::move(act));
        return;
    }
    act();
    if (!ended()) afterHandler();
}

// The hold is over: the input that came meanwhile runs in order, until one holds the day again.
void Midend::runWaitingInput() {
    while (!waitingInput_.empty() && !engine_.held() && !ended()) {
        const std::function<void()> act = std::move(waitingInput_.front());
        waitingInput_.pop_front();
        act();
        if (!ended()) afterHandler();
    }
}

void Midend::afterHandler() {
    followHome();
    notePause();
    if (afterHandler_) afterHandler_();
}

std::optional<Millis> Midend::wake() {
    // A front end that opens a nested event loop inside a handler (a message box) may wake the
    // midend again in it; the outer wake already delivers those ticks.
    if (waking_ || ended()) return untilWake();
    // The clip's length has passed; a server that started it late is still playing its end. The
    // day waits for that too, within a margin, so what follows the sound never comes before it.
    if (soundHeld_ && !engine_.held()) {
        soundHeld_ = false;
        const Millis now = engine_.dayNow();
        const Millis more = std::max<Millis>(std::min<Millis>(frontEnd_.untilHeard(), heardBy_ - now), 0);
        if (more > 0) {
            engine_.hold(more);
            return untilWake();
        }
    }
    waking_ = true;
    engine_.runDue([this](day::TimerId id) {
        day_->tick(id);
        afterHandler();
    });
    runWaitingInput();
    waking_ = false;
    return untilWake();
}

std::optional<Millis> Midend::untilWake() const {
    if (ended()) return std::nullopt;
    const auto due = engine_.nextWake();
    if (!due) return std::nullopt;
    return std::max<Millis>(*due - engine_.clock().now(), 0);
}

void Midend::runUntil(platform::VirtualClock& clock, Millis until) {
    if (ended()) return;
    engine_.runUntil(clock, until, [this](day::TimerId id) {
        day_->tick(id);
        afterHandler();
    });
    soundHeld_ = false;
    runWaitingInput();
}

std::vector<day::Message> Midend::takeAnnouncements() {
    day::DayDigest now = day::digest(*day_);
    std::vector<day::Message> out = day::announcements(told_, now);
    told_ = std::move(now);
    out.insert(out.end(), std::make_move_iterator(said_.begin()), std::make_move_iterator(said_.end()));
    said_.clear();
    return out;
}

// The picture's Go and Return as the pause found them: those of the last moment before it.
void Midend::notePause() {
    const bool paused = day_->state().phase == day::DayPhase::paused;
    if (paused && !wasPaused_) pausedControls_ = beforePause_;
    if (!paused) {
        const day::DayState& s = day_->state();
        beforePause_ = {day::elementFlags(s, day::El::goButton).enabled, day::elementFlags(s, day::El::returnButton).enabled};
    }
    wasPaused_ = paused;
}

// A new day's shop takes the cursor with it.
void Midend::followHome() {
    const day::Block home = day_->marks().home;
    if (home == home_) return;
    home_ = home;
    cursor_.moveTo(home);
}

void Midend::playSound(day::Clip clip, bool wait) {
    const Millis length = frontEnd_.play(clip, wait);
    if (!wait || length == 0) return;
    engine_.hold(length);
    soundHeld_ = true;
    heardBy_ = engine_.heldUntil() + maxHeardMargin;
}

void Midend::focusStartButton() {
    focus_ = Stop::startPause;
    frontEnd_.moveFocus(Stop::startPause);
}

}  // namespace midend
