// A sound output for tests: plays nothing, tells the test of each clip, and keeps the mute switch.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "app/sound_output.h"

namespace test {

class RecordingSound : public app::SoundOutput {
public:
    // Called as each clip starts.
    std::function<void(day::Clip)> onPlay;
    // How long each clip lasts (zero unless set): a clip the rules wait for holds the day so long.
    std::map<day::Clip, std::chrono::milliseconds> lengths;
    // How long until the last clip's end is heard, asked once its length has passed (zero
    // unless set): a server that started it late.
    std::function<std::chrono::milliseconds()> stillToHear;

    void prepare() override {}
    std::chrono::milliseconds play(day::Clip clip, const std::string&) override {
        if (onPlay) onPlay(clip);
        const auto length = lengths.find(clip);
        return length == lengths.end() ? std::chrono::milliseconds{} : length->second;
    }
    std::chrono::milliseconds untilHeard() const override { return stillToHear ? stillToHear() : std::chrono::milliseconds{}; }
    void setMuted(bool muted) override { muted_ = muted; }
    bool muted() const override { return muted_; }

private:
    bool muted_ = false;
};

}  // namespace test
