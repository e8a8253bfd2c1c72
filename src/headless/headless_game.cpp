// The headless game: the runner's machine on virtual time.
#include "headless_game.h"

namespace headless {

HeadlessGame::HeadlessGame(std::function<void(const Event&)> onEvent, day::Random* source, day::Pace pace)
    : onEvent_(std::move(onEvent)), midend_(clock_, source ? *source : scripted_, *this, pace) {
    midend_.setAfterHandler([this] { afterHandler(); });
}

// The results window is reported and closed at once, as if its Return button were pressed.
void HeadlessGame::afterHandler() {
    if (closingResults_) return;
    if (midend_.day().windows().resultsWindow == day::WindowState::modal) {
        if (onEvent_) onEvent_({Event::Kind::results, midend_.now(), {}, false, &*midend_.day().results()});
        closingResults_ = true;
        midend_.click(day::Button::resultsReturn);
        closingResults_ = false;
    }
    if (afterEvent_) afterEvent_();
}

platform::Millis HeadlessGame::play(day::Clip clip, bool wait) {
    const platform::Millis length = lengths_[static_cast<int>(clip)];
    if (length > 0 && onEvent_) onEvent_({Event::Kind::sound, midend_.now(), clip, wait});
    return length;
}

}  // namespace headless
