// The game's sound output: SDL2 playback when built with sound, otherwise silence.
#include "sound_output.h"

#ifdef CRUSTOPOLIS_HAS_SOUND
#include "day/names.h"
#include "platform/sound_player.h"
#endif

namespace app {
namespace {

#ifdef CRUSTOPOLIS_HAS_SOUND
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
    void play(day::Clip clip, const std::string& bytes, bool wait) override {
        if (bytes.empty()) return;
        prepare();
        player_->play(bytes, wait, std::string(day::clipMediaName(clip)));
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
