// The game in a browser page: the midend on the browser's clock, and what it asks of the
// machine passed to the page. A clip holds the day only once the page has it. Standard C++
// only, like the rules.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "midend/midend.h"

namespace web {

// What the page does for the midend.
struct Page {
    // Start a clip now, of the given length: the midend holds the day that long.
    std::function<void(day::Clip, platform::Millis)> play;
    std::function<void(midend::Stop)> moveFocus;
    std::function<void()> openHelp;
    std::function<void(const std::string&)> openTab;
    std::function<void()> exit;
};

class WebGame : private midend::FrontEnd {
public:
    WebGame(const platform::Clock& clock, day::Random& random, Page page, day::Pace pace = day::Pace::normal);

    // A clip's length, once the page has it: how long a waiting play holds the day. A clip
    // never given (not come yet, or missing) is silent and holds nothing.
    void setClipLength(day::Clip clip, platform::Millis ms) { lengths_[static_cast<int>(clip)] = ms; }
    // How long a waiting play of the clip holds the day now.
    platform::Millis clipLength(day::Clip clip) const { return lengths_[static_cast<int>(clip)]; }

    midend::Midend& midend() { return midend_; }
    const midend::Midend& midend() const { return midend_; }

private:
    // midend::FrontEnd
    platform::Millis play(day::Clip clip, bool wait) override;
    void moveFocus(midend::Stop s) override;
    void openHelp() override;
    bool openWebPage(const std::string& address) override;
    void exitProgram() override;

    Page page_;
    std::array<platform::Millis, 4> lengths_{};
    midend::Midend midend_;
};

}  // namespace web
