// Reading the clips.
#include "clip_bank.h"

#include "day/names.h"
#include "files.h"

namespace platform {

// Fills one slot per clip, indexed by the clip's enum value, so loading again replaces the earlier
// bytes.
void ClipBank::load(const std::string& folder) {
    for (day::Clip clip : {day::Clip::phone, day::Clip::carHorn, day::Clip::ovenBell, day::Clip::fanfare})
        clips_[static_cast<int>(clip)] = readWholeFile(folder + std::string(day::clipFileName(clip)));
}

}  // namespace platform
