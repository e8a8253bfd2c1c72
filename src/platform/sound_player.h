// Plays sound clips (RIFF WAVE images held in memory) through SDL2 audio, as a quiet neighbour on
// a desktop sound server: a stream only while a clip plays, back by itself after the server
// restarts, named in the mixer. Silence is never a failure: without an audio device, or with a
// clip that is not a valid WAVE image, play() plays nothing and does not wait.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace platform {

// How the program shows itself in the desktop's sound mixer.
struct SoundIdentity {
    std::string application;  // "Crustopolis"
    std::string iconName;     // the icon of the program's menu entry
};

class SoundPlayer {
public:
    // Starts looking for an audio device at once, on a thread of its own: a machine without
    // sound never holds the caller, and the first clip finds the device ready.
    explicit SoundPlayer(SoundIdentity identity = {});
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Cuts off any sound playing, then plays the clip; with wait, returns when it has ended.
    // `title` names the sound in the mixer ("Telephone"). An empty or unplayable clip plays
    // nothing and does not wait; nor does a clip for which no device could be opened.
    void play(const std::string& clip, bool wait, const std::string& title = {});
    // Plays the clip as play() does without waiting, and returns its length (zero for a clip
    // that cannot play), also when muted: the game holds its day that long, on any machine.
    std::chrono::milliseconds start(const std::string& clip, const std::string& title = {});
    // How much longer until the end of the last clip started has been heard: zero once it
    // has, and for a clip that was cut off, muted, lost with its server or never reached a
    // device. A game holds its day for the clip's length and then for this.
    std::chrono::milliseconds untilHeard() const;
    void stop();

    // Muted, clips are not heard, and the sound playing stops; a waiting play still holds the
    // caller for the clip's length, so the game keeps the same pace.
    void setMuted(bool muted);
    bool muted() const;

    // Whether an audio driver with a device was found. Waits for a search under way to end.
    bool hasDevice() const;
    // Whether a device is open now (a stream on the sound server); it is closed soon after the
    // last sound ends, so the server and the sound card can rest.
    bool deviceOpen() const;

    // The device's buffer: at 22050 Hz, 46 ms. On PipeWire (its PulseAudio service or SDL's own
    // driver) a larger one is no better: PipeWire tells no latency, plays a larger buffer later
    // than it takes it, and leaves no fewer holes with one (bench/sound/README.md).
    static constexpr int bufferFrames = 1024;
    // On PulseAudio itself, 186 ms, which the server holds ahead of what it plays, so a machine
    // that stalls a tenth of a second under load leaves no hole in the sound. PulseAudio sets a
    // sound card's latency from it (72.9 ms with nothing else playing); the player asks the server
    // for that latency and holds a waiting play as much longer.
    static constexpr int pulseAudioBufferFrames = 4096;
    // How long after the end of the last sound the device is closed: the server plays out what
    // it still holds, and a clip that follows at once finds the device open.
    static constexpr std::chrono::milliseconds closeAfter{300};

private:
    std::pair<std::chrono::microseconds, std::uint64_t> begin(const std::string& clip, const std::string& title);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
