// The game's sound output: SDL2 playback when built with sound, otherwise silence.
#include "sound_output.h"

#ifdef CRUSTOPOLIS_HAS_SOUND
#include "platform/sound_player.h"
#endif

namespace app {
namespace {

#ifdef CRUSTOPOLIS_HAS_SOUND
class Speakers : public SoundOutput {
public:
    void play(const std::string& clip, bool wait) override { player_.play(clip, wait); }

private:
    platform::SoundPlayer player_;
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
