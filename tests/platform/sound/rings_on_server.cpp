// For the sound-server test: the player rings the telephone on the sound server the test started,
// each ring opening the device anew as in a game, while the sink's monitor is recorded. RINGS
// rings must be heard without a hole (with --whole, sample for sample) within ATTEMPTS rings
// (RINGS unless told), and a waiting play must hold its caller until its ring's end has been
// heard, within 20 ms (the median of those rings, so that one late wake-up of a loaded machine
// does not decide).
// With --pipewire the server must say it is PipeWire's PulseAudio service, otherwise that it is not
// (the player's buffer depends on it).
// Usage: rings_on_server CLIP.wav RINGS [ATTEMPTS] [--whole] [--pipewire]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <SDL_audio.h>

#include "lib/monitor_recording.h"
#include "platform/sound_player.h"
#include "platform/sound_server.h"

using testing_sound::Clock;
using Ms = std::chrono::duration<double, std::milli>;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: rings_on_server CLIP.wav RINGS [ATTEMPTS] [--whole] [--pipewire]\n");
        return 2;
    }
    const int rings = std::atoi(argv[2]);
    int attempts = rings;
    bool whole = false, pipeWire = false;
    for (int i = 3; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--whole") whole = true;
        else if (option == "--pipewire") pipeWire = true;
        else attempts = std::atoi(argv[i]);
    }
    const auto file = testing_sound::loadClip(argv[1]);
    if (!file) return 2;
    const std::string& clip = file->bytes;
    const testing_sound::Clip& ring = file->sound;

    platform::SoundPlayer player({"Crustopolis test", "crustopolis"});
    if (!player.hasDevice()) {
        std::printf("FAIL: the player found no device\n");
        return 1;
    }
    // The driver and the device ready, as after a game's first sound; meanwhile the server, if it
    // speaks PulseAudio's protocol, tells the ring's latency, which the player adds to its hold.
    player.start(clip, "Telephone");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto latency = platform::sinkLatency("Crustopolis test", "Telephone", std::chrono::seconds(2));
    std::this_thread::sleep_for(player.untilHeard());
    const std::string driver = SDL_GetCurrentAudioDriver();
    std::printf("driver: %s; the sink's latency: %s\n", driver.c_str(),
                latency ? (std::to_string(latency->count()) + " us").c_str() : "not told");
    if (driver == "pulseaudio" && !latency) {
        std::printf("FAIL: the server did not tell the ring's latency\n");
        return 1;
    }
    const auto onPipeWire = platform::pulseServerIsPipeWire("Crustopolis test", std::chrono::seconds(2));
    if (onPipeWire != pipeWire) {
        std::printf("FAIL: the server %s\n", !onPipeWire ? "did not say what it is"
                                             : *onPipeWire ? "says it is PipeWire"
                                                           : "says it is not PipeWire");
        return 1;
    }
    testing_sound::MonitorRecorder recorder;
    if (!recorder.ok()) {
        std::printf("FAIL: parec did not start\n");
        return 1;
    }
    recorder.settle(1);

    bool ok = true;
    int clean = 0;
    std::vector<double> releases;
    for (int i = 1; i <= attempts && clean < rings; ++i) {
        std::this_thread::sleep_for(platform::SoundPlayer::closeAfter + std::chrono::milliseconds(400));
        const auto called = Clock::now();
        player.play(clip, true, "Telephone");
        const auto returned = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the ring's end reaches the recording
        const auto heard = recorder.find(ring, called - std::chrono::milliseconds(100), Clock::now());
        if (!heard) {
            std::printf("FAIL: ring %d was not heard\n", i);
            ok = false;
            break;
        }
        const double release = Ms(returned - heard->end).count();
        // A resampling server leaves short runs of exact zeros where the clip has near-silence;
        // a hole lengthens the ring.
        const bool holes = whole ? !heard->whole : heard->lengthenedMs > 3;
        std::printf("ring %d: heard %.1f ms after the call, %s, lengthened %.1f ms; held %.1f ms (the clip: %.1f "
                    "ms), released %+.1f ms after its end was heard\n",
                    i, Ms(heard->first - called).count(), heard->whole ? "whole" : "not whole", heard->lengthenedMs,
                    Ms(returned - called).count(), ring.ms(), release);
        if (holes) continue;
        ++clean;
        releases.push_back(release);
    }
    recorder.stop();
    if (ok && clean < rings) {
        std::printf("FAIL: %d of %d rings heard %s\n", clean, rings, whole ? "sample for sample" : "without holes");
        ok = false;
    }
    if (!releases.empty()) {
        std::nth_element(releases.begin(), releases.begin() + long(releases.size() / 2), releases.end());
        const double median = releases[releases.size() / 2];
        if (median < -20 || median > 20) {
            std::printf("FAIL: a waiting play ended %+.1f ms after its ring was heard (median)\n", median);
            ok = false;
        }
    }
    if (ok) std::printf("PASS: %d rings heard %s, each held until heard\n", rings, whole ? "sample for sample" : "without holes");
    return ok ? 0 : 1;
}
