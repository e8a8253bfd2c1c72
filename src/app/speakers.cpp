// The game's sound output: SDL2 playback when built with sound, otherwise silence.
#include "sound_output.h"

#ifdef CRUSTOPOLIS_HAS_SOUND
#include "platform/sound_player.h"
#endif

namespace app {
namespace {

#ifdef CRUSTOPOLIS_HAS_SOUND
// The audio device is opened at the first clip, not at start-up: the About window comes up
// sooner and smaller, and a game that never starts a day never touches the sound system.
class Speakers : public SoundOutput {
public:
    void play(const std::string& clip, bool wait) override {
        if (clip.empty()) return;
        if (!player_) player_ = std::make_unique<platform::SoundPlayer>();
        player_->play(clip, wait);
    }

private:
    std::unique_ptr<platform::SoundPlayer> player_;
};
#else
class Speakers : public SoundOutput {
public:
    void play(const std::string&, bool) override {}
};
#endif

}  // namespace

std::unique_ptr<SoundOutput> makeSpeakers() { return std::make_unique<Speakers>(); }

}  // namespace app
