// The headless game: the runner's machine on virtual time.
#include "headless_game.h"

namespace headless {

HeadlessGame::HeadlessGame(std::function<void(const Event&)> onEvent, day::Random* source, day::Pace pace)
    : onEvent_(std::move(onEvent)), random_(source ? *source : scripted_) {
    day_.emplace(static_cast<day::Effects&>(*this), engine_, random_, pace);
    tick_ = [this](day::TimerId id) {
        day_->tick(id);
        closeResults();
        if (afterEvent_) afterEvent_();
    };
}

bool HeadlessGame::setPace(day::Pace pace) {
    if (day_->windows().mainWindow != day::WindowState::notLoaded || exited()) return false;
    // Nothing the rules keep has happened yet: a day made anew at this pace is the same day.
    day_.emplace(static_cast<day::Effects&>(*this), engine_, random_, pace);
    return true;
}

void HeadlessGame::afterInput() {
    if (exited()) return;
    closeResults();
    if (afterEvent_) afterEvent_();
    engine_.runUntil(clock_, clock_.now(), tick_);
}

// The results window is reported and closed at once, as if its Return button were pressed.
void HeadlessGame::closeResults() {
    if (day_->windows().resultsWindow != day::WindowState::modal) return;
    if (onEvent_) onEvent_({Event::Kind::results, clock_.now(), {}, false, &*day_->results()});
    day_->click(day::Button::resultsReturn);
}

void HeadlessGame::click(day::Button b) {
    day_->click(b);
    afterInput();
}

void HeadlessGame::spin(day::Spinner s, bool up) {
    day_->spin(s, up);
    afterInput();
}

void HeadlessGame::stepRound(day::Spinner s) {
    day_->stepRound(s);
    afterInput();
}

void HeadlessGame::press(int px, int py) {
    day_->press(px, py);
    afterInput();
}

void HeadlessGame::wait(platform::Millis ms) {
    if (!exited()) engine_.runUntil(clock_, clock_.now() + ms, tick_);
}

void HeadlessGame::playSound(day::Clip clip, bool wait) {
    const platform::Millis length = lengths_[static_cast<int>(clip)];
    if (length == 0) return;  // an empty clip plays nothing
    if (onEvent_) onEvent_({Event::Kind::sound, clock_.now(), clip, wait});
    if (wait) clock_.advance(length);  // the sound holds the thread
}

void HeadlessGame::openHelp() {
    if (onEvent_) onEvent_({Event::Kind::help, clock_.now()});
}

bool HeadlessGame::openWebPage(const std::string&) {
    if (onEvent_) onEvent_({Event::Kind::web, clock_.now()});
    return true;
}

void HeadlessGame::exitProgram() {
    if (onEvent_) onEvent_({Event::Kind::exit, clock_.now()});
}

}  // namespace headless
