// Plays sound clips through one SDL2 audio device, opened when the player is made.
#include "sound_player.h"

#include <SDL.h>
#include <dlfcn.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string_view>
#include <vector>

#include "wave.h"

namespace platform {
namespace {

// What we ask of the device: the format of the game's own clips, and a short buffer (about
// 12 ms) so a waiting play ends close to the end of its sound. SDL may give us something else.
constexpr int wantedRate = 22050;
constexpr Uint16 wantedSamples = 256;

// A waiting play gives up this long after its sound should have ended, in case the device
// stops asking for samples (unplugged, or its sound server went away).
constexpr std::chrono::milliseconds waitSlack{500};

// ALSA reports a machine without sound cards with a screenful of messages on stderr while we
// look for a device. Not finding one is normal for us (the game simply stays silent), so its
// error handler is quietened during that probe only. The library is never loaded for this:
// RTLD_NOLOAD finds it only if SDL's ALSA driver has already loaded it.
void quietAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

class AlsaQuiet {
public:
    AlsaQuiet() {
        handle_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
        if (!handle_) return;
        setHandler_ = reinterpret_cast<SetHandler>(dlsym(handle_, "snd_lib_error_set_handler"));
        if (setHandler_) setHandler_(&quietAlsaMessage);
    }
    ~AlsaQuiet() {
        if (setHandler_) setHandler_(nullptr);  // back to ALSA's own handler
        if (handle_) dlclose(handle_);
    }
    AlsaQuiet(const AlsaQuiet&) = delete;
    AlsaQuiet& operator=(const AlsaQuiet&) = delete;

private:
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    void* handle_ = nullptr;
    SetHandler setHandler_ = nullptr;
};

}  // namespace

struct SoundPlayer::Impl {
    SDL_AudioDeviceID device = 0;
    bool audioStarted = false;
    wave::Format deviceFormat;
    Uint8 silence = 0;  // the byte value of silence in the device's format

    // Shared with SDL's audio thread, under `lock`.
    std::mutex lock;
    std::condition_variable ended;
    std::vector<std::uint8_t> sound;  // the clip playing, in the device's format
    std::size_t played = 0;           // bytes of it handed to the device
    bool playing = false;             // until the device asks for more after the last byte

    Impl();
    ~Impl();
    bool openDevice();
    // False once SDL has lost the device (unplugged, or its sound server went away).
    bool live() const { return device != 0 && SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED; }
    void fill(Uint8* out, int len);
    void replace(std::vector<std::uint8_t> next);
};

SoundPlayer::Impl::Impl() {
    // SDL would otherwise take over Ctrl+C for an event queue this program never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    // A driver the user names (SDL_AUDIODRIVER) is the only one tried. Otherwise each driver in
    // SDL's own order, until one has a device: SDL alone stops at the first driver that starts,
    // even when it then finds no device (ALSA on a machine without sound cards). Left out:
    // "disk" and "dummy", which are no sound at all, and "sndio", which on Linux falls back to
    // ALSA and prints its failure on stderr; someone running a sndio server names it.
    std::vector<std::string> drivers;
    if (!SDL_getenv("SDL_AUDIODRIVER")) {
        for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
            const std::string_view name = SDL_GetAudioDriver(i);
            if (name != "disk" && name != "dummy" && name != "sndio") drivers.emplace_back(name);
        }
    }
    if (drivers.empty()) drivers.emplace_back();  // SDL's choice

    for (const std::string& driver : drivers) {
        if (!driver.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) continue;
        if (openDevice()) {
            audioStarted = true;
            break;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!audioStarted) return;

    // Nobody reads SDL's event queue here; don't let device events pile up in it.
    SDL_EventState(SDL_AUDIODEVICEADDED, SDL_IGNORE);
    SDL_EventState(SDL_AUDIODEVICEREMOVED, SDL_IGNORE);
    SDL_PauseAudioDevice(device, 0);  // silence until a clip comes
}

SoundPlayer::Impl::~Impl() {
    if (device != 0) SDL_CloseAudioDevice(device);  // waits for the audio thread to end
    if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundPlayer::Impl::openDevice() {
    SDL_AudioSpec want{};
    want.freq = wantedRate;
    want.format = AUDIO_S16LSB;
    want.channels = 1;
    want.samples = wantedSamples;
    want.callback = [](void* self, Uint8* out, int len) { static_cast<Impl*>(self)->fill(out, len); };
    want.userdata = this;
    SDL_AudioSpec have{};
    {
        const AlsaQuiet quiet;
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_ANY_CHANGE);
    }
    if (device == 0) return false;
    deviceFormat = {have.format, have.channels, have.freq};
    silence = have.silence;
    return true;
}

// SDL's audio thread asks for the next `len` bytes. The sound has ended when it asks again after
// the last byte was handed over: by then the device has played that last buffer.
void SoundPlayer::Impl::fill(Uint8* out, int len) {
    const std::size_t want = static_cast<std::size_t>(len);
    std::lock_guard guard(lock);
    const std::size_t n = std::min(want, sound.size() - played);
    if (n > 0) std::memcpy(out, sound.data() + played, n);
    std::memset(out + n, silence, want - n);
    played += n;
    if (n == 0 && playing) {
        playing = false;
        ended.notify_all();
    }
}

// Puts a new sound in place of the one playing (or none), from the device's next buffer on.
void SoundPlayer::Impl::replace(std::vector<std::uint8_t> next) {
    {
        std::lock_guard guard(lock);
        std::swap(sound, next);
        played = 0;
        playing = !sound.empty();
    }
    ended.notify_all();
    // `next` now holds the old sound, freed here outside the lock.
}

SoundPlayer::SoundPlayer() : impl_(std::make_unique<Impl>()) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play(const std::string& clip, bool wait) {
    if (clip.empty() || !impl_->live()) return;
    const auto pcm = wave::parse(clip);
    if (!pcm) return;
    std::vector<std::uint8_t> sound = wave::convert(*pcm, impl_->deviceFormat);
    if (sound.empty()) return;

    const auto length = std::chrono::microseconds(
        static_cast<std::int64_t>(sound.size() / impl_->deviceFormat.frameBytes()) * 1'000'000 /
        impl_->deviceFormat.rate);
    impl_->replace(std::move(sound));
    if (!wait) return;

    const auto giveUp = std::chrono::steady_clock::now() + length + waitSlack;
    std::unique_lock guard(impl_->lock);
    impl_->ended.wait_until(guard, giveUp, [this] { return !impl_->playing; });
}

void SoundPlayer::stop() {
    if (impl_->device != 0) impl_->replace({});
}

bool SoundPlayer::hasDevice() const {
    return impl_->live();
}

}  // namespace platform
