// The default sink's monitor recorded with parec (22050 Hz mono 16-bit), each sample with the
// moment it was heard, and the telephone's rings found in it: for the sound-server test and
// bench. Needs a sound server that speaks PulseAudio's protocol.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace testing_sound {

using Clock = std::chrono::steady_clock;
constexpr int rate = 22050;

// A clip's sound: its samples from the first to the last that is not silence.
struct Clip {
    std::vector<std::int16_t> sound;
    int silentRuns = 0;  // its own runs of 1 ms or more of exact silence
    double ms() const { return double(sound.size()) * 1000 / rate; }
};
Clip clipSound(std::string_view samples);  // 22050 Hz mono 16-bit

// A clip file as a test plays it (its bytes, for the player) and listens for it (its sound).
struct ClipFile {
    std::string bytes;
    Clip sound;
};
// The file at `path`, if it is a 22050 Hz mono 16-bit WAVE file; otherwise says so on stderr.
std::optional<ClipFile> loadClip(const std::string& path);

// The clip as heard in a recording, between two moments.
struct Heard {
    Clock::time_point first;  // its first sample heard
    Clock::time_point end;    // its last sample's end heard
    double lengthenedMs = 0;  // how much longer it lasted than the clip
    int holes = 0;            // runs of 1 ms of exact silence the clip does not have
    bool whole = false;       // every sample of the clip heard, in order
};
// The recording goes on, on a thread of its own, while a test looks into it.
class MonitorRecorder {
public:
    // Reads at `latencyMs`: a sink follows the lowest latency asked of it, so a small one times
    // closely, and a large one leaves the sink as the player alone would set it.
    explicit MonitorRecorder(int latencyMs = 5);
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;
    bool ok() const { return pipe_ != nullptr; }
    void stop();
    // Waits until `seconds` are in: the monitor's first moments come late and in a rush.
    void settle(double seconds) const;
    // The clip as heard between two moments, if it was.
    std::optional<Heard> find(const Clip& clip, Clock::time_point from, Clock::time_point until) const;
    // The loudest sample heard from a moment on (0: silence), and when it was heard.
    std::pair<int, Clock::time_point> loudestSince(Clock::time_point from) const;
    std::vector<std::int16_t> samples() const;

private:
    struct Chunk {
        std::size_t end;  // samples recorded up to its end
        Clock::time_point read;
    };
    void read();
    // When sample i was heard. A chunk read at time t ended at most at t; the chunks read soon
    // after a sample bound its moment from above, and the least of those bounds is the closest.
    // Only chunks near the sample count, so a pause in the stream (a sink that suspends) shifts
    // nothing.
    Clock::time_point heardAt(std::size_t i) const;
    FILE* pipe_ = nullptr;
    pid_t recorder_ = 0;
    std::thread thread_;
    mutable std::mutex lock_;  // over what follows
    std::vector<std::int16_t> samples_;
    std::vector<Chunk> chunks_;
};

}  // namespace testing_sound
