// The browser's front end for the midend.
#include "web_game.h"

namespace web {

// How late the browser's timeout may wake the midend and the ticks still keep their schedule.
constexpr platform::Millis timeoutLateness = 20;

WebGame::WebGame(const platform::Clock& clock, day::Random& random, Page page, day::Pace pace)
    : page_(std::move(page)), midend_(clock, random, *this, pace, timeoutLateness) {}

// The page starts the clip now; the day waits for its length, whether or not the browser lets
// it be heard yet, so the rules' timing never depends on the page's sound.
platform::Millis WebGame::play(day::Clip clip, bool /*wait*/) {
    const platform::Millis length = lengths_[static_cast<int>(clip)];
    if (length > 0 && page_.play) page_.play(clip, length);
    return length;
}

void WebGame::moveFocus(midend::Stop s) {
    if (page_.moveFocus) page_.moveFocus(s);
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
