// The runner's JSON Lines output: events and state snapshots.
#pragma once

#include <string>

#include "headless_game.h"

namespace headless {

std::string jsonString(const std::string& text);
std::string eventJson(const Event& e);
std::string snapshotJson(const HeadlessGame& game);
// The same snapshot of any front end's day: the browser edition draws its windows from it.
std::string snapshotJson(const day::Day& day, const day::Timers& timers, platform::Millis now,
                         const midend::PausedControls& paused);
// The results window's value labels, as the results event gives them.
std::string resultLabelsJson(const day::Results& results);

}  // namespace headless
