// The game's four sound clips, read whole from the program's folder when the main window loads.
#pragma once

#include <array>
#include <string>

#include "day/ports.h"

namespace platform {

class ClipBank {
public:
    // Reads phone.wav, carbeep.wav, ding.wav and tada.wav from the folder (with its trailing
    // separator). A file that is missing or unreadable leaves its clip empty: it plays nothing.
    void load(const std::string& folder);
    // The clip's bytes as read from disk; empty when its file could not be read.
    const std::string& bytes(day::Clip clip) const { return clips_[static_cast<int>(clip)]; }

private:
    std::array<std::string, 4> clips_;
};

}  // namespace platform
