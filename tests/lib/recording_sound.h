// A sound output for tests: plays nothing, tells the test of each clip, and keeps the mute switch.
#pragma once

#include <functional>
#include <string>

#include "app/sound_output.h"

namespace test {

class RecordingSound : public app::SoundOutput {
public:
    // Called as each clip plays, while a waiting one still holds the game: the clip's bytes, and
    // whether the game waits for its end.
    std::function<void(const std::string& bytes, bool wait)> onPlay;

    void prepare() override {}
    void play(day::Clip, const std::string& bytes, bool wait) override {
        if (onPlay) onPlay(bytes, wait);
    }
    void setMuted(bool muted) override { muted_ = muted; }
    bool muted() const override { return muted_; }

private:
    bool muted_ = false;
};

}  // namespace test
