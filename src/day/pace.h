// The day's pace: how long a game minute lasts in real time. A child who needs more time to
// listen or to press a switch plays the same day in slow motion: every timer of the day (the
// clock, the phone, the oven and the car) runs two or three times slower, so in game minutes
// nothing changes. Chosen once for the run (the game's --pace, the runner's `pace`); its public
// names are in names.h.
#pragma once

#include "rules.h"

namespace day {

enum class Pace { normal, slow, slower };

// How many times longer than the game's own a minute lasts.
constexpr int paceFactor(Pace pace) {
    switch (pace) {
    case Pace::normal: return 1;
    case Pace::slow: return 2;
    case Pace::slower: return 3;
    }
    return 1;
}

// A game minute in real milliseconds at this pace: 2500 at the game's own.
constexpr int gameMinuteMs(Pace pace) { return GameMinuteMs * paceFactor(pace); }

}  // namespace day
