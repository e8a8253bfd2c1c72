// Plays sound clips through an SDL2 audio device that a keeper thread opens for each run of
// sound and closes when it has ended.
//
// Three threads meet here. The caller (the game's window thread) hands over clips and, for a
// waiting play, sleeps until the sound has ended. The keeper thread makes every SDL call that
// may take time: looking for a driver, opening and closing the device. SDL's audio thread asks
// for samples through fill(). They share the state under `lock`; no SDL call is made while
// holding it, because SDL's audio thread holds its own lock while it calls fill().
#include "sound_player.h"

#include <SDL.h>
#include <dlfcn.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "sound_server.h"
#include "wave.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// The device is asked for the clips' own format and SDL converts if the server wants another,
// so a clip is ready to play before any device is open.
const wave::Format playFormat{wave::Sample::s16, 1, 22050};

// A waiting play gives up this long after its sound should have ended and the device last took
// samples, in case the device stops asking for them (unplugged, or its sound server went away).
constexpr std::chrono::milliseconds waitSlack{500};

// While a sound plays, the keeper looks this often whether SDL has lost the device (its server
// died): a play waiting for the sound then ends within a few of these.
constexpr std::chrono::milliseconds lossCheck{20};

// A first request for samples this long after the device was set going means SDL played a
// buffer of silence first (see fill()).
constexpr std::chrono::milliseconds leadInSign{5};

// How long the keeper waits for the sound server to answer a question (its latency, its kind).
constexpr std::chrono::milliseconds questionPatience{200};

// How long `frames` of playFormat sound.
std::chrono::microseconds lengthOf(std::int64_t frames) {
    return std::chrono::microseconds(frames * 1'000'000 / playFormat.rate);
}

// A sink's latency as the server reports it, if it is one a listener hears. A sink follows the
// latency its streams ask for, which is never more than the device's buffer; one that reports
// more plays to nobody: PulseAudio's null sink, allowed to rewind, renders up to two seconds
// ahead and takes back what it must (Debian's configuration makes one on a machine without
// sound cards). Its sound counts as heard when it is handed over.
Clock::duration trusted(std::optional<std::chrono::microseconds> reported) {
    const auto buffer = lengthOf(SoundPlayer::pulseAudioBufferFrames);
    return reported && *reported <= buffer ? *reported : Clock::duration::zero();
}

// ALSA reports a machine without sound cards with a screenful of messages on stderr while we
// look for a device. Not finding one is normal for us (the game simply stays silent), so its
// error handler is quietened while a device is opened. The library is never loaded for this:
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

// The drivers to try, in SDL's order. A driver the user names (SDL_AUDIODRIVER) is the only one
// tried. Left out: "disk" and "dummy", which are no sound at all, and "sndio", which on Linux
// falls back to ALSA and prints its failure on stderr; someone running a sndio server names it.
// SDL alone would stop at the first driver that starts, even when it then opens no device (ALSA
// on a machine without sound cards).
std::vector<std::string> driversToTry() {
    std::vector<std::string> drivers;
    if (!SDL_getenv("SDL_AUDIODRIVER")) {
        for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
            const std::string_view name = SDL_GetAudioDriver(i);
            if (name != "disk" && name != "dummy" && name != "sndio") drivers.emplace_back(name);
        }
    }
    if (drivers.empty()) drivers.emplace_back();  // SDL's choice, which honours SDL_AUDIODRIVER
    return drivers;
}

// The mixer's name and icon. SDL passes the name to PulseAudio and PipeWire from its hints; the
// icon only reaches them through the client library's own environment, read when SDL connects.
// Whatever the user has set stays.
void announce(const SoundIdentity& identity) {
    if (!identity.application.empty()) {
        SDL_SetHint(SDL_HINT_APP_NAME, identity.application.c_str());
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, identity.application.c_str());
    }
    // The sounds are a game's own: the server may treat them as such (ducking, routing). SDL's
    // PipeWire driver takes the role from its hint, PulseAudio's client library from its own
    // environment.
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
    ::setenv("PULSE_PROP_media.role", "game", 0);
    if (!identity.iconName.empty()) {
        ::setenv("PULSE_PROP_application.icon_name", identity.iconName.c_str(), 0);
        ::setenv("PIPEWIRE_PROPS", ("{ application.icon-name = \"" + identity.iconName + "\" }").c_str(), 0);
    }
    // SDL would otherwise take over Ctrl+C for an event queue this program never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

}  // namespace

struct SoundPlayer::Impl {
    const SoundIdentity identity;

    // Shared by the three threads, under `lock`; `changed` tells of any change.
    mutable std::mutex lock;
    mutable std::condition_variable changed;
    std::vector<std::uint8_t> sound;  // the clip playing, in playFormat
    std::size_t played = 0;           // bytes of it handed to the device
    Clock::duration length{};         // how long it sounds
    bool playing = false;             // until the device asks for more after the last byte
    Clock::time_point quietSince;     // when the last sound ended or was stopped
    Clock::time_point startedAt;      // when the device took the first bytes of clip `started`
    Clock::time_point lastTaken;      // when it last took bytes of a clip
    Clock::duration latency{};        // how much later the open device's sound is heard, if told
    Clock::time_point unpausedAt;     // when the open device was set going
    Clock::duration leadIn{};         // a buffer of silence it may have played first (see fill)
    std::uint64_t started = 0;
    std::uint64_t clipNumber = 0;     // counts the clips handed over
    std::uint64_t openFor = 0;        // a clip that waits for the keeper to open a device
    std::uint64_t refused = 0;        // the last clip for which no device could be opened
    std::string title;                // the stream's name for the next device opened
    bool searching = true;            // the keeper is looking for a driver
    bool driverFound = false;
    bool open = false;                // a device is open
    bool muted = false;
    bool quitting = false;
    bool keeperDone = false;

    // The keeper's own.
    std::string driver;  // the driver the last search found ("" for SDL's choice)
    bool audioStarted = false;
    int frames = bufferFrames;  // the device's buffer for the driver's server
    SDL_AudioDeviceID device = 0;
    std::unique_ptr<PipeWireWatch> pipeWire;  // with SDL's PipeWire driver, while a device is open

    // An SDL thread, not a std::thread: SDL frees what it keeps for a thread (its error
    // message) only when the thread is its own.
    SDL_Thread* keeper = nullptr;

    explicit Impl(SoundIdentity id) : identity(std::move(id)) {
        announce(identity);
        keeper = SDL_CreateThread(
            [](void* self) {
                static_cast<Impl*>(self)->keep();
                return 0;
            },
            "sound keeper", this);
        if (!keeper) {  // no thread, no sound
            searching = false;
            keeperDone = true;
        }
    }
    // Asks the keeper to close the device and end. False if it has not ended within `patience`:
    // it hangs in the sound system (a server that accepts a stream and never runs it).
    bool finish(std::chrono::milliseconds patience) {
        std::unique_lock guard(lock);
        quitting = true;
        changed.notify_all();
        if (!changed.wait_for(guard, patience, [this] { return keeperDone; })) return false;
        guard.unlock();
        if (keeper) SDL_WaitThread(keeper, nullptr);
        return true;
    }

    void keep();
    void search();
    bool startDriver(const std::string& name);
    void stopDriver();
    bool openDevice(const std::string& streamName);
    void closeDevice();
    void fill(Uint8* out, int len);
    void replace(std::vector<std::uint8_t> next);
};

// The keeper's loop: opens a device when a clip waits for one, watches it while sound plays,
// and closes it once the sound has been quiet for `closeAfter`.
void SoundPlayer::Impl::keep() {
    search();
    std::unique_lock guard(lock);
    while (!quitting) {
        if (openFor != 0 && !open) {
            const std::uint64_t number = std::exchange(openFor, 0);
            const std::string name = title.empty() ? identity.application : title;
            guard.unlock();
            // The driver may have lost its server since the last clip (a restart, an update):
            // then it starts again, once, for this clip.
            bool opened = openDevice(name) || (startDriver(driver) && openDevice(name));
            guard.lock();
            if (opened) {
                const bool pulseDriver = std::string_view(SDL_GetCurrentAudioDriver()) == "pulseaudio";
                open = true;
                unpausedAt = Clock::now();
                leadIn = pulseDriver ? lengthOf(frames) : Clock::duration::zero();
                guard.unlock();
                SDL_PauseAudioDevice(device, 0);
                const Clock::duration heardLater =
                    pulseDriver ? trusted(sinkLatency(identity.application, name, questionPatience))
                                : Clock::duration::zero();
                guard.lock();
                latency = heardLater;
            } else {
                refused = number;
                if (clipNumber == number) playing = false;
                searching = true;
                changed.notify_all();
                // Perhaps another driver has a device now: look, without holding anyone up.
                guard.unlock();
                search();
                guard.lock();
            }
            continue;
        }
        if (open) {
            const bool lost = [&] {
                guard.unlock();
                const bool stopped = SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED ||
                                     (pipeWire && pipeWire->serverGone());
                guard.lock();
                return stopped;
            }();
            if (lost || (!playing && Clock::now() >= quietSince + closeAfter)) {
                if (lost && playing) {
                    refused = clipNumber;
                    playing = false;
                    changed.notify_all();
                }
                open = false;  // a clip that comes meanwhile asks for the device again
                guard.unlock();
                closeDevice();
                guard.lock();
                continue;
            }
            if (playing) changed.wait_for(guard, lossCheck);
            else changed.wait_until(guard, quietSince + closeAfter);
            continue;
        }
        changed.wait(guard);
    }
    guard.unlock();
    closeDevice();
    stopDriver();
    guard.lock();
    keeperDone = true;
    changed.notify_all();
}

// Tries each driver until one lists an output device: the first clip finds the driver ready. No
// device is opened, so no stream shows on the server (nor wakes a suspended sink) before a
// sound plays.
void SoundPlayer::Impl::search() {
    bool found = false;
    for (const std::string& name : driversToTry()) {
        if (startDriver(name) && SDL_GetNumAudioDevices(0) > 0) {
            driver = name;
            found = true;
            break;
        }
    }
    if (!found) stopDriver();
    std::lock_guard guard(lock);
    searching = false;
    driverFound = found;
    changed.notify_all();
}

// Starts SDL's audio with the named driver ("" for SDL's choice), stopping any running one.
bool SoundPlayer::Impl::startDriver(const std::string& name) {
    stopDriver();
    if (!name.empty()) SDL_SetHint(SDL_HINT_AUDIODRIVER, name.c_str());
    audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!audioStarted) return false;
    const bool onPulseAudio = std::string_view(SDL_GetCurrentAudioDriver()) == "pulseaudio" &&
                              pulseServerIsPipeWire(identity.application, questionPatience) == false;
    frames = onPulseAudio ? pulseAudioBufferFrames : bufferFrames;
    // Nobody reads SDL's event queue here; don't let device events pile up in it.
    SDL_EventState(SDL_AUDIODEVICEADDED, SDL_IGNORE);
    SDL_EventState(SDL_AUDIODEVICEREMOVED, SDL_IGNORE);
    return true;
}

void SoundPlayer::Impl::stopDriver() {
    closeDevice();
    if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted = false;
}

// Opens the default device in playFormat, paused, with the stream named for the mixer.
bool SoundPlayer::Impl::openDevice(const std::string& streamName) {
    if (!audioStarted) return false;
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, streamName.c_str());
    SDL_AudioSpec want{};
    want.freq = playFormat.rate;
    want.format = AUDIO_S16LSB;  // playFormat
    want.channels = static_cast<Uint8>(playFormat.channels);
    want.samples = static_cast<Uint16>(frames);
    want.callback = [](void* self, Uint8* out, int len) { static_cast<Impl*>(self)->fill(out, len); };
    want.userdata = this;
    const AlsaQuiet quiet;
    // No changes allowed: SDL converts to whatever the device takes, so fill() always hands
    // over the clip's own bytes.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    // SDL's PipeWire driver never tells that its server has gone: we watch it ourselves.
    if (device != 0 && std::string_view(SDL_GetCurrentAudioDriver()) == "pipewire")
        pipeWire = std::make_unique<PipeWireWatch>();
    return device != 0;
}

void SoundPlayer::Impl::closeDevice() {
    if (device != 0) SDL_CloseAudioDevice(device);  // waits for the audio thread to end
    device = 0;
    pipeWire.reset();
}

// SDL's audio thread asks for the next `len` bytes. The sound has ended when it asks again after
// the last byte was handed over: by then the device has played that last buffer.
void SoundPlayer::Impl::fill(Uint8* out, int len) {
    const std::size_t want = static_cast<std::size_t>(len);
    std::lock_guard guard(lock);
    // A device being closed takes nothing: what it took would be lost to the next device.
    const std::size_t n = open ? std::min(want, sound.size() - played) : 0;
    if (n > 0 && played == 0) {
        // SDL opens a device paused, and its audio thread may run once before we set it going:
        // it then hands the server a buffer of silence and, with its PulseAudio driver, waits for
        // the server to ask for more before it asks us (8 to 90 ms measured, where it otherwise
        // asks within a millisecond). The clip is then heard after that silence.
        const auto now = Clock::now();
        startedAt = now - unpausedAt > leadInSign ? std::max(now, unpausedAt + leadIn) : now;
        started = clipNumber;
        changed.notify_all();
    }
    if (n > 0) {
        std::memcpy(out, sound.data() + played, n);
        lastTaken = Clock::now();
    }
    std::memset(out + n, 0, want - n);  // silence in signed 16-bit samples
    played += n;
    if (n > 0 && played == sound.size()) changed.notify_all();  // all handed over
    if (n == 0 && playing && open) {
        playing = false;
        quietSince = Clock::now();
        changed.notify_all();
    }
}

// Puts a new sound in place of the one playing, from the device's next buffer on; or cuts it
// off (none), closing the device at once so that what the server still holds stops too.
void SoundPlayer::Impl::replace(std::vector<std::uint8_t> next) {
    {
        std::lock_guard guard(lock);
        std::swap(sound, next);
        played = 0;
        playing = !sound.empty();
        if (!playing) quietSince = Clock::now() - closeAfter;
    }
    changed.notify_all();
    // `next` now holds the old sound, freed here outside the lock.
}

SoundPlayer::SoundPlayer(SoundIdentity identity) : impl_(std::make_unique<Impl>(std::move(identity))) {}

SoundPlayer::~SoundPlayer() {
    // A program must be able to end even when its sound server hangs: a keeper that does not
    // come back is left, with what it uses, to end with the process.
    if (!impl_->finish(std::chrono::seconds(2))) {
        SDL_DetachThread(impl_->keeper);
        static_cast<void>(impl_.release());
    }
}

std::chrono::milliseconds SoundPlayer::start(const std::string& clip, const std::string& title) {
    return std::chrono::round<std::chrono::milliseconds>(begin(clip, title).first);
}

// Starts the clip: its length (zero if it cannot play), and its number among the clips played
// (zero if it is not heard: muted).
std::pair<std::chrono::microseconds, std::uint64_t> SoundPlayer::begin(const std::string& clip,
                                                                       const std::string& title) {
    if (clip.empty()) return {};
    const auto pcm = wave::parse(clip);
    if (!pcm) return {};
    std::vector<std::uint8_t> next = wave::convert(*pcm, playFormat);
    if (next.empty()) return {};
    const auto length = lengthOf(static_cast<std::int64_t>(next.size() / playFormat.frameBytes()));

    Impl& d = *impl_;
    std::lock_guard guard(d.lock);
    if (d.muted) return {length, 0};
    std::swap(d.sound, next);
    d.played = 0;
    d.length = length;
    d.playing = true;
    d.title = title;
    const std::uint64_t number = ++d.clipNumber;
    if (!d.open) d.openFor = number;
    d.changed.notify_all();
    return {length, number};  // the old sound, now in `next`, is freed outside the lock
}

void SoundPlayer::play(const std::string& clip, bool wait, const std::string& title) {
    const auto [length, number] = begin(clip, title);
    if (!wait || length == std::chrono::microseconds::zero()) return;
    if (number == 0) {  // muted: silent, but as long as the clip
        std::this_thread::sleep_for(length);
        return;
    }
    // Until its end has been heard; at once when no device takes it. A device that has stopped
    // taking the clip is given up a margin after the clip should have ended; one that still takes
    // it, however late (a machine that stalled the program), is waited for.
    const auto shouldEnd = Clock::now() + length;
    for (auto left = untilHeard(); left > Clock::duration::zero(); left = untilHeard()) {
        std::unique_lock guard(impl_->lock);
        const auto giveUp = std::max(shouldEnd, impl_->lastTaken) + waitSlack;
        if (Clock::now() >= giveUp) break;
        impl_->changed.wait_until(guard, std::min(giveUp, Clock::now() + left));
    }
}

// The end as heard: the clip's length from the moment the device took its first bytes, and the
// latency of the sink it plays on. SDL tells neither when the server plays what it is handed nor
// that latency, and a server's requests for more are no measure of the sound's end (PulseAudio's
// null sink, allowed to rewind, asks for the second buffer nearly two seconds after the first);
// but every server measured starts playing within a few milliseconds of that first hand-over,
// and those that speak PulseAudio's protocol tell the latency when asked (bench/sound/README.md).
std::chrono::milliseconds SoundPlayer::untilHeard() const {
    const Impl& d = *impl_;
    std::lock_guard guard(d.lock);
    // Ended for good: cut off (stop, mute), refused or lost by the device, or no device at all.
    if (d.sound.empty() || d.refused >= d.clipNumber || (d.searching && !d.open)) return {};
    // Not handed to a device yet (it is being opened): ask again in a moment.
    if (d.started != d.clipNumber) return std::chrono::milliseconds(5);
    const auto left = d.startedAt + d.length + d.latency - Clock::now();
    // A device running late (its thread held up on a busy machine) has not yet taken the last
    // bytes: the end is still to come, however long ago it should have been.
    if (left <= Clock::duration::zero() && d.played < d.sound.size()) return std::chrono::milliseconds(5);
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(left), std::chrono::milliseconds::zero());
}

void SoundPlayer::stop() { impl_->replace({}); }

void SoundPlayer::setMuted(bool muted) {
    {
        std::lock_guard guard(impl_->lock);
        impl_->muted = muted;
    }
    if (muted) stop();
}

bool SoundPlayer::muted() const {
    std::lock_guard guard(impl_->lock);
    return impl_->muted;
}

bool SoundPlayer::hasDevice() const {
    std::unique_lock guard(impl_->lock);
    impl_->changed.wait(guard, [this] { return !impl_->searching; });
    return impl_->driverFound;
}

bool SoundPlayer::deviceOpen() const {
    std::lock_guard guard(impl_->lock);
    return impl_->open;
}

}  // namespace platform
