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
    case day::Clip::carbeep: return "Car horn";
    case day::Clip::ding: return "Oven bell";
    case day::Clip::tada: return "Fanfare";
    }
    return {};
}

// The player starts looking for a device as the program starts, on a thread of its own, so the
// first ring finds it ready; it opens a stream on the sound server only while a clip plays.
class Speakers : public SoundOutput {
public:
    void play(day::Clip clip, const std::string& bytes, bool wait) override {
        player_.play(bytes, wait, streamTitle(clip));
    }
    void setMuted(bool muted) override { player_.setMuted(muted); }
    bool muted() const override { return player_.muted(); }

private:
    // The icon is the one the menu entry names (assets/desktop), so the mixer shows the same.
    platform::SoundPlayer player_{{"Crustopolis", "crustopolis"}};
};
#else
class Speakers : public SoundOutput {
public:
    void play(day::Clip, const std::string&, bool) override {}
    void setMuted(bool muted) override { muted_ = muted; }
    bool muted() const override { return muted_; }

private:
    bool muted_ = false;
};
#endif

}  // namespace

std::unique_ptr<SoundOutput> makeSpeakers() { return std::make_unique<Speakers>(); }

}  // namespace app
