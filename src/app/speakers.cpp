// The game's sound output: the SDL2 speakers module, loaded from the program's folder the first
// time sound is needed (the main window loads the clips), or silence without it.
#include "sound_output.h"

#include <cstdio>

#include <QLibrary>
#include <QString>

#include "platform/files.h"

namespace app {
namespace {

// Until the module is loaded this keeps the mute switch itself, so Ctrl+M in the About window
// starts no sound system.
class Speakers : public SoundOutput {
public:
    void prepare() override {
        if (tried_) return;
        tried_ = true;
#ifdef CRUSTOPOLIS_HAS_SOUND
        // Never unloaded: the player's thread and SDL live until the program ends.
        QLibrary module(QString::fromStdString(platform::appDir() + "crustopolis_sound"));
        using Make = SoundOutput* (*)();
        if (const auto make = reinterpret_cast<Make>(module.resolve("crustopolisMakeSpeakers"))) {
            speakers_.reset(make());
            speakers_->setMuted(muted_);
        } else {
            std::fprintf(stderr, "crustopolis: no sound: %s\n", qPrintable(module.errorString()));
        }
#endif
    }
    std::chrono::milliseconds play(day::Clip clip, const std::string& bytes) override {
        prepare();
        return speakers_ ? speakers_->play(clip, bytes) : std::chrono::milliseconds{};
    }
    std::chrono::milliseconds untilHeard() const override {
        return speakers_ ? speakers_->untilHeard() : std::chrono::milliseconds{};
    }
    void setMuted(bool muted) override {
        muted_ = muted;
        if (speakers_) speakers_->setMuted(muted);
    }
    bool muted() const override { return muted_; }

private:
    bool tried_ = false;
    bool muted_ = false;
    std::unique_ptr<SoundOutput> speakers_;
};

}  // namespace

std::unique_ptr<SoundOutput> makeSpeakers() { return std::make_unique<Speakers>(); }

}  // namespace app
