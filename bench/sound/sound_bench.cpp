// Sound timings: how long a waiting play holds the thread beyond its clip's length, and how long
// a play takes to start. Runs on SDL's "dummy" device unless SDL_AUDIODRIVER names another
// (e.g. SDL_AUDIODRIVER=pulseaudio on a desktop). Figures are medians; see README.md.
#include <SDL_audio.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/sound_player.h"
#include "platform/wave.h"

namespace {

using Clock = std::chrono::steady_clock;
using Micros = std::chrono::duration<double, std::micro>;

struct Stats {
    double median;
    double max;
};

Stats stats(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.back()};
}

double micros(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return Micros(Clock::now() - start).count();
}

// A clip of `seconds` of a quiet 16-bit mono ramp at 22050 Hz.
std::string syntheticClip(double seconds) {
    const auto frames = static_cast<std::uint32_t>(seconds * 22050);
    auto le = [](std::uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
        return s;
    };
    std::string data;
    for (std::uint32_t i = 0; i < frames; ++i) data += le(i % 512 + 1, 2);
    return "RIFF" + le(36 + frames * 2, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
           le(22050, 4) + le(44100, 4) + le(2, 2) + le(16, 2) + "data" + le(frames * 2, 4) + data;
}

double lengthMicros(const std::string& clip) {
    return static_cast<double>(platform::wave::parse(clip)->duration().count());
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const char* names[] = {"phone.wav", "carbeep.wav", "ding.wav", "tada.wav"};
    std::vector<std::string> clips;
    for (const char* name : names) {
        clips.push_back(platform::readWholeFile(platform::appDir() + name));
        if (!platform::wave::parse(clips.back())) {
            std::fprintf(stderr, "%s is missing beside the benchmark or unplayable\n", name);
            return 1;
        }
    }

    std::vector<double> opens;
    for (int i = 0; i < 5; ++i) opens.push_back(micros([] { platform::SoundPlayer p; }));
    platform::SoundPlayer player;
    if (!player.hasDevice()) {
        std::fprintf(stderr, "no audio device\n");
        return 1;
    }
    std::printf("driver: %s\n", SDL_GetCurrentAudioDriver());
    std::printf("open and close the player: median %.1f ms\n\n", stats(opens).median / 1000);

    // Starting a play: what play() costs the UI thread (reading the header, converting to the
    // device's format, handing over), and the conversion alone to a 48 kHz stereo float device.
    std::printf("%-12s %18s %22s\n", "clip", "play() call (us)", "convert 48k F32 (us)");
    for (std::size_t c = 0; c < clips.size(); ++c) {
        std::vector<double> calls, converts;
        for (int i = 0; i < 41; ++i) {
            calls.push_back(micros([&] { player.play(clips[c], false); }));
            const auto pcm = platform::wave::parse(clips[c]);
            converts.push_back(micros([&] {
                platform::wave::convert(*pcm, {platform::wave::Sample::f32, 2, 48000});
            }));
        }
        player.stop();
        std::printf("%-12s %11.0f (max %4.0f) %15.0f\n", names[c], stats(calls).median,
                    stats(calls).max, stats(converts).median);
    }

    // The device's own pace: the dummy and disk devices sleep whole milliseconds per buffer, so
    // they may run a little fast; a long clip shows by how much.
    const std::string longClip = syntheticClip(5.0);
    player.play(longClip, true);  // warm up
    const double pace = micros([&] { player.play(longClip, true); }) / lengthMicros(longClip);
    std::printf("\ndevice pace: %.4f of real time\n\n", pace);

    // Holding the thread: a waiting play's time beyond the clip's length, raw and measured
    // against the device's pace.
    std::printf("%-12s %10s %20s %24s\n", "clip", "length ms", "overrun ms (max)", "at device pace ms (max)");
    std::vector<double> all, allPaced;
    for (std::size_t c = 0; c < clips.size(); ++c) {
        const double length = lengthMicros(clips[c]);
        std::vector<double> over, paced;
        for (int i = 0; i < 9; ++i) {
            const double took = micros([&] { player.play(clips[c], true); });
            over.push_back((took - length) / 1000);
            paced.push_back((took - length * pace) / 1000);
        }
        all.insert(all.end(), over.begin(), over.end());
        allPaced.insert(allPaced.end(), paced.begin(), paced.end());
        std::printf("%-12s %10.0f %12.1f (%5.1f) %16.1f (%5.1f)\n", names[c], length / 1000,
                    stats(over).median, stats(over).max, stats(paced).median, stats(paced).max);
    }
    std::printf("%-12s %10s %12.1f (%5.1f) %16.1f (%5.1f)\n", "all", "", stats(all).median,
                stats(all).max, stats(allPaced).median, stats(allPaced).max);
}
