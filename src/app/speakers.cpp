// The game's sound output: SDL2 playback when built with sound, otherwise silence.
#include "sound_output.h"

#ifdef CRUSTOPOLIS_HAS_SOUND
#include "platform/sound_player.h"
#endif

namespace app {
namespace {

#ifdef CRUSTOPOLIS_HAS_SOUND
// What the mixer shows for each sound while it plays.
std::string streamTitle(day::Clip clip) {
    switch (clip) {
    case day::Clip::phone: return "Telephone";
    case day::Clip::carHorn: return "Car horn";
    case day::Clip::ovenBell: return "Oven bell";
    case day::Clip::fanfare: return "Fanfare";
    }
    return {};
}

// The player looks for the sound system on a thread of its own once the main window loads,
// not at start-up, so the About window comes up as fast and small as before; and it opens a
// stream on the sound server only while a clip plays.
class Speakers : public SoundOutput {
public:
    void prepare() override {
        // The icon is the one the menu entry names (assets/desktop), so the mixer shows the same.
        if (!player_)
            player_ = std::make_unique<platform::SoundPlayer>(platform::SoundIdentity{"Crustopolis", "crustopolis"});
    }
    std::chrono::milliseconds play(day::Clip clip, const std::string& bytes) override {
        if (bytes.empty()) return {};
        prepare();
        return player_->start(bytes, streamTitle(clip));
    }
    void setMuted(bool muted) override {
        prepare();
        player_->setMuted(muted);
    }
    bool muted() const override { return player_ && player_->muted(); }

private:
    std::unique_ptr<platform::SoundPlayer> player_;
};
#else
using Speakers = Silence;
#endif

}  // namespace

std::unique_ptr<SoundOutput> makeSpeakers() { return std::make_unique<Speakers>(); }

}  // namespace app
