// The runner's JSON Lines output: events and state snapshots.
#pragma once

#include <string>

#include "headless_game.h"

namespace headless {

std::string jsonString(const std::string& text);
std::string eventJson(const Event& e);
std::string snapshotJson(const HeadlessGame& game);

}  // namespace headless
