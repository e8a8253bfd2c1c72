// The game's real clock for the timer engine: milliseconds of std::chrono::steady_clock.
#pragma once

#include <chrono>

#include "platform/timer_engine.h"

namespace app {

class SteadyClock : public platform::Clock {
public:
    platform::Millis now() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace app
