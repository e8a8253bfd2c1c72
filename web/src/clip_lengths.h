// The clips' playing lengths, taken from the desktop's WAVE files when the module is built
// (tools/clip_lengths.py): the page plays the clips compressed, and what a waiting play holds
// the day for stays the WAVE file's, exactly.
#pragma once

#include <optional>

#include "day/names.h"
#include "platform/timer_engine.h"

namespace web {

// Nothing for a clip the site was built without.
std::optional<platform::Millis> builtClipLength(day::Clip clip);

}  // namespace web
