// For the sound-server test: Ctrl+M while the sound server comes back. The server is killed and
// started again (RESTART, a shell command; "RESTART down" only kills it) while the player is idle
// (WAY idle), with a ring lost while it is away (down), or during a ring (during); then a ring is
// started as a resumed game starts one, and DELAY ms later the player is muted, while it finds
// the new server, opens its stream or plays; with +DELAY, DELAY ms after its stream has appeared
// on the new server (the moment a player sees the game in the mixer again and presses Ctrl+M).
// From a moment after the mute on, through three seconds of muted rings, the sink must hear
// nothing; unmuted again, the next ring must be heard.
// Usage: mute_on_return CLIP.wav RESTART WAY:[+]DELAY_MS...
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "lib/monitor_recording.h"
#include "platform/sound_player.h"
#include "platform/sound_server.h"

using testing_sound::Clock;
using namespace std::chrono_literals;
using Ms = std::chrono::duration<double, std::milli>;

namespace {

// Until the player has let its device go.
bool closes(const platform::SoundPlayer& player) {
    for (int i = 0; i < 300 && player.deviceOpen(); ++i) std::this_thread::sleep_for(10ms);
    return !player.deviceOpen();
}

// Until the player's stream is on the server: false if it has not come within three seconds.
bool appears() {
    const auto giveUp = Clock::now() + 3s;
    while (Clock::now() < giveUp)
        if (platform::sinkLatency("Crustopolis test", "Telephone", 50ms)) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: mute_on_return CLIP.wav RESTART DELAY_MS...\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each round's line as it ends, also when the test is cut short
    const auto file = testing_sound::loadClip(argv[1]);
    if (!file) return 2;
    const std::string& clip = file->bytes;
    const testing_sound::Clip& ring = file->sound;
    const std::string restart = argv[2];
    platform::SoundPlayer player({"Crustopolis test", "crustopolis"});
    if (!player.hasDevice()) {
        std::printf("FAIL: the player found no device\n");
        return 1;
    }
    player.play(clip, true, "Telephone");  // the driver has known this server
    bool ok = true;
    for (int i = 3; i < argc && ok; ++i) {
        // WAY:DELAY
        const std::string round = argv[i];
        const std::string way = round.substr(0, round.find(':'));
        const std::string when = round.substr(round.find(':') + 1);
        const bool afterAppearing = when.front() == '+';
        const auto delay = std::chrono::milliseconds(std::atoi(when.c_str() + (afterAppearing ? 1 : 0)));
        if (way == "during") {  // the server dies while a ring plays
            player.start(clip, "Telephone");
            std::this_thread::sleep_for(300ms);
        } else if (!closes(player)) {
            std::printf("FAIL: the device stayed open after a ring\n");
            return 1;
        }
        if (way == "down") {  // a ring comes while the server is away, and is lost
            std::system((restart + " down").c_str());
            player.start(clip, "Telephone");
            std::this_thread::sleep_for(500ms);
        }
        if (std::system(restart.c_str()) != 0) {
            std::printf("FAIL: the server did not come back\n");
            return 1;
        }
        testing_sound::MonitorRecorder recorder;
        recorder.settle(0.5);
        player.start(clip, "Telephone");
        if (afterAppearing && !appears()) {
            std::printf("FAIL: the player's stream did not appear on the server\n");
            return 1;
        }
        std::this_thread::sleep_for(delay);
        player.setMuted(true);
        const auto muted = Clock::now();
        // What the server held when the stream went is heard out: 186 ms on PulseAudio.
        const auto silentFrom = muted + 300ms;
        for (int r = 0; r < 3; ++r) {
            player.start(clip, "Telephone");
            std::this_thread::sleep_for(1s);
        }
        const auto [peak, at] = recorder.loudestSince(silentFrom);
        player.setMuted(false);
        std::this_thread::sleep_for(platform::SoundPlayer::closeAfter + 100ms);
        const auto loud = Clock::now();
        player.play(clip, true, "Telephone");
        std::this_thread::sleep_for(400ms);
        const bool heardAgain = recorder.find(ring, loud, Clock::now()).has_value();
        recorder.stop();
        std::printf("%s, muted %4lld ms after the %s: ", way.c_str(), static_cast<long long>(delay.count()),
                    afterAppearing ? "stream appeared" : "ring began");
        if (peak != 0) {
            std::printf("FAIL: heard %.2f of full level %.0f ms after the mute\n", peak / 32768.0,
                        Ms(at - muted).count());
            ok = false;
        } else if (!heardAgain) {
            std::printf("FAIL: silent, but unmuted the next ring was not heard\n");
            ok = false;
        } else {
            std::printf("silent from %.0f ms on, the ring heard again unmuted\n", Ms(silentFrom - muted).count());
        }
    }
    if (ok) std::printf("PASS: muted at every moment of the server's return, nothing was heard\n");
    return ok ? 0 : 1;
}
