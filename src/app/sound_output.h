// Where the game's sound clips go: the SDL2 player in the game, a recorder in the tests.
#pragma once

#include <memory>
#include <string>

namespace app {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays a clip's bytes; with wait, returns when it has ended.
    virtual void play(const std::string& clip, bool wait) = 0;
};

// The machine's speakers, or silence when the program was built without sound.
std::unique_ptr<SoundOutput> makeSpeakers();

}  // namespace app
