// The program's folder and whole-file reads: how the game finds its sounds and help file.
#pragma once

#include <string>

namespace platform {

// The real folder of the running program (symbolic links followed), with a trailing '/'.
// Empty if it cannot be found.
std::string appDir();

// The file's bytes exactly as they are on disk, read in blocks of 1024 bytes; an empty string
// on any failure, with no message.
std::string readWholeFile(const std::string& path);

}  // namespace platform
