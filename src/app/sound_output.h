// Where the game's sound clips go: the SDL2 player in the game, a recorder in the tests.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "day/ports.h"

namespace app {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Gets ready for the first clip (finds the sound system), without delaying the caller. The
    // game calls it when the main window loads, where the clips are read.
    virtual void prepare() = 0;
    // Starts a clip's bytes playing and returns at once with the clip's length, which the game
    // holds its day for when the rules wait for the clip (zero: a clip that cannot play).
    virtual std::chrono::milliseconds play(day::Clip clip, const std::string& bytes) = 0;
    // How much longer until the last clip's end has been heard, once its length has passed: a
    // server may start it a little late. Zero when it has ended, or never reached the speakers.
    virtual std::chrono::milliseconds untilHeard() const { return {}; }
    // Muted, nothing is heard (a clip playing stops at once), yet play() still gives the clip's
    // length: a muted day runs exactly like a loud one. Lasts until the program ends.
    virtual void setMuted(bool muted) = 0;
    virtual bool muted() const = 0;
};

// No sound at all: a build without sound, and tests that listen to nothing.
class Silence : public SoundOutput {
public:
    void prepare() override {}
    std::chrono::milliseconds play(day::Clip, const std::string&) override { return {}; }
    void setMuted(bool muted) override { muted_ = muted; }
    bool muted() const override { return muted_; }

private:
    bool muted_ = false;
};

// The machine's speakers, or silence when the program was built without sound.
std::unique_ptr<SoundOutput> makeSpeakers();

}  // namespace app
