// The game's speakers on SDL2, built as a module of their own beside the program: SDL and the
// thirty libraries it brings are loaded when the main window first needs sound, not at start-up.
#include "sound_output.h"

#include "day/names.h"
#include "platform/sound_player.h"

namespace {

// The player looks for the sound system on a thread of its own as it is made, and opens a
// stream on the sound server only while a clip plays. The icon is the one the menu entry names
// (assets/desktop), so the mixer shows the same.
class Speakers : public app::SoundOutput {
public:
    void prepare() override {}
    std::chrono::milliseconds play(day::Clip clip, const std::string& bytes) override {
        return bytes.empty() ? std::chrono::milliseconds{} : player_.start(bytes, std::string(day::clipMediaName(clip)));
    }
    std::chrono::milliseconds untilHeard() const override { return player_.untilHeard(); }
    void setMuted(bool muted) override { player_.setMuted(muted); }
    bool muted() const override { return player_.muted(); }

private:
    platform::SoundPlayer player_{platform::SoundIdentity{"Crustopolis", "crustopolis"}};
};

}  // namespace

extern "C" __attribute__((visibility("default"))) app::SoundOutput* crustopolisMakeSpeakers() {
    return new Speakers;
}
