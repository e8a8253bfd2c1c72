// Plays sound clips (RIFF WAVE images held in memory) through SDL2 audio. Silence is never a
// failure: without an audio device, or with a clip that is not a valid WAVE image, play() does
// nothing and returns at once.
#pragma once

#include <memory>
#include <string>

namespace platform {

class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Cuts off any sound playing, then plays the clip; with wait, returns when it has ended.
    // An empty or unplayable clip plays nothing and does not wait.
    void play(const std::string& clip, bool wait);
    void stop();
    bool hasDevice() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
