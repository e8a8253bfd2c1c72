// The game's own wiring (rules, windows, timers) on virtual time, for tests that drive it.
#pragma once

#include "app/game.h"
#include "platform/timer_engine.h"
#include "qt_app.h"
#include "random_draws.h"
#include "recording_sound.h"

namespace test {

// Time passes only in wait(); random numbers come from draws, sound goes to the recorder. The
// shared QApplication is made first, since the game builds its About window at once.
struct VirtualTimeGame {
    QApplication& qt = qtApp();
    platform::VirtualClock clock;
    Draws draws;
    RecordingSound sound;
    app::Game game{clock, draws, sound};

    // Delivers every tick that falls due in the next `ms`, each at its own moment.
    void wait(platform::Millis ms) { game.runUntil(clock, clock.now() + ms); }
};

}  // namespace test
