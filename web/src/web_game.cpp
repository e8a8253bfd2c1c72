// The browser's game loop: one engine, woken by the page's timeout, holding the day for a sound.
#include "web_game.h"

#include <algorithm>

namespace web {

WebGame::WebGame(const platform::Clock& clock, day::Random& random, Page page)
    : clock_(clock), page_(std::move(page)), engine_(clock, 20), day_(*this, engine_, random) {
    followHome();
}

void WebGame::click(day::Button b) {
    whenFree([this, b] { day_.click(b); });
}

void WebGame::spin(day::Spinner s, bool up) {
    whenFree([this, s, up] { day_.spin(s, up); });
}

void WebGame::stepRound(day::Spinner s) {
    whenFree([this, s] { day_.stepRound(s); });
}

void WebGame::press(int px, int py) {
    whenFree([this, px, py] { day_.press(px, py); });
}

void WebGame::moveCursor(int east, int north) { cursor_.moveBy(east, north); }
void WebGame::cursorHome() { cursor_.moveTo(home_); }

void WebGame::cursorToNextOrder() {
    std::vector<day::Block> orders;
    for (const day::Order& o : day_.orders())
        if (o.pizzas > 0) orders.push_back(o.block);
    cursor_.jumpToNextOrder(orders);
}

void WebGame::pressCursor() {
    const midend::MapPoint centre = midend::blockCentre(cursor_.block());
    press(centre.x, centre.y);
}

// While a sound holds the day, input waits in order and runs when the hold ends.
void WebGame::whenFree(std::function<void()> act) {
    if (day_.ended()) return;
    if (engine_.held() || !waitingInput_.empty()) {
        waitingInput_.push_back(std::move(act));
        return;
    }
    act();
    followHome();
}

std::optional<platform::Millis> WebGame::wake() {
    engine_.runDue([this](day::TimerId id) { day_.tick(id); });
    while (!waitingInput_.empty() && !engine_.held() && !day_.ended()) {
        const std::function<void()> act = std::move(waitingInput_.front());
        waitingInput_.pop_front();
        act();
    }
    followHome();
    return untilWake();
}

std::optional<platform::Millis> WebGame::untilWake() const {
    if (day_.ended()) return std::nullopt;
    const auto due = engine_.nextWake();
    if (!due) return std::nullopt;
    return std::max<platform::Millis>(*due - clock_.now(), 0);
}

// A new day's shop takes the cursor with it, as on the desktop map.
void WebGame::followHome() {
    const day::Block home = day_.marks().home;
    if (home == home_) return;
    home_ = home;
    cursor_.moveTo(home);
}

// The page starts the clip now; the day waits for its length, whether or not the browser lets
// it be heard yet, so the rules' timing never depends on the page's sound.
void WebGame::playSound(day::Clip clip, bool wait) {
    const platform::Millis length = lengths_[static_cast<int>(clip)];
    if (length == 0) return;
    if (page_.play) page_.play(clip);
    if (wait) engine_.hold(length);
}

void WebGame::focusStartButton() {
    if (page_.focusStart) page_.focusStart();
}

void WebGame::openHelp() {
    if (page_.openHelp) page_.openHelp();
}

bool WebGame::openWebPage(const std::string& address) {
    if (page_.openTab) page_.openTab(address);
    return true;
}

void WebGame::exitProgram() {
    if (page_.exit) page_.exit();
}

}  // namespace web
