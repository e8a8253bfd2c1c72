/*
 * Records what the default sound output plays, by running parec as a child process, and looks for
 * known clips in the recording. A reader thread takes the samples from a pipe and notes when each
 * chunk arrived; the queries share both lists with it under one lock. From the arrival times the
 * code works out when a sample was heard, and find() uses that to measure a clip's start, end,
 * holes and added length. stop() ends the child first and then waits for the thread, so the last
 * samples are kept.
 */
#include "monitor_recording.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

#include "platform/files.h"
#include "platform/wave.h"

namespace testing_sound {
namespace {

// Runs of at least 1 ms of exact silence within [from, to).
int silentRuns(const std::int16_t* s, std::size_t from, std::size_t to) {
    int runs = 0;
    std::size_t zeros = 0;
    for (std::size_t i = from; i < to; ++i) {
        zeros = s[i] == 0 ? zeros + 1 : 0;
        // Testing for equality counts a long silence once, at the moment it reaches 22 samples;
        // 100 zeros in a row are still one run.
        if (zeros == rate / 1000) ++runs;
    }
    return runs;
}

}  // namespace

MonitorRecorder::MonitorRecorder(int latencyMs) {
    int fds[2];
    // On this and the later failure pipe_ stays null, which makes stop() do nothing.
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const std::string latency = "--latency-msec=" + std::to_string(latencyMs);
    const char* args[] = {"parec",         "-d", "@DEFAULT_MONITOR@", "--raw", "--format=s16le", "--rate=22050",
                          "--channels=1", latency.c_str(), nullptr};
    // parec must end on TERM whatever this process blocks or ignores: under the sanitizers it
    // came up deaf to TERM, and the recording never stopped.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, term;
    sigemptyset(&none);
    sigemptyset(&term);
    sigaddset(&term, SIGTERM);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &term);
    // Without these flags the spawn would ignore the mask and the default signals set above.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const bool started =
        posix_spawnp(&recorder_, "parec", &actions, &attributes, const_cast<char**>(args), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end, or the reader would never see the end of the output
    // and stop() would wait for the thread for ever.
    close(fds[1]);
    if (!started) {
        close(fds[0]);
        return;
    }
    // The stream takes over the descriptor, and fclose() in stop() closes both. It must exist
    // before the thread starts, since read() uses it at once.
    pipe_ = fdopen(fds[0], "r");
    thread_ = std::thread([this] { read(); });
}

MonitorRecorder::~MonitorRecorder() { stop(); }

void MonitorRecorder::stop() {
    if (!pipe_) return;
    // parec writes out what it holds before it ends: read on to the end of its output.
    kill(recorder_, SIGTERM);
    // The thread has to finish before the stream is closed, because it may still be reading from
    // it.
    thread_.join();
    waitpid(recorder_, nullptr, 0);
    fclose(pipe_);
    pipe_ = nullptr;
}

void MonitorRecorder::settle(double seconds) const {
    // The lock is held only while the size is read, not during the sleep, so the reader can go on
    // adding samples.
    const auto recorded = [this] {
        const std::lock_guard guard(lock_);
        return double(samples_.size());
    };
    while (ok() && recorded() < seconds * rate) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

std::vector<std::int16_t> MonitorRecorder::samples() const {
    const std::lock_guard guard(lock_);
    return samples_;
}

// Walks back from the newest sample and stops at the first one heard before `from`. Of equal peaks
// the latest wins, as only a louder one replaces it. With nothing but silence the answer is 0 at
// `from`.
std::pair<int, Clock::time_point> MonitorRecorder::loudestSince(Clock::time_point from) const {
    const std::lock_guard guard(lock_);
    std::pair<int, Clock::time_point> loudest{0, from};
    for (std::size_t i = samples_.size(); i-- > 0;) {
        const Clock::time_point at = heardAt(i);
        if (at < from) break;
        if (std::abs(int{samples_[i]}) > loudest.first) loudest = {std::abs(int{samples_[i]}), at};
    }
    return loudest;
}

// Takes no lock itself: the callers hold it. Each chunk gives a latest possible moment for sample
// i, its arrival less the playing time from i to its end; for i = 0 and a chunk ending at 110 that
// is 5 ms before the arrival. A late read only makes a bound too late, so the earliest of up to 60
// chunks, about 300 ms, is taken. A sample past the recording gives the maximum time.
Clock::time_point MonitorRecorder::heardAt(std::size_t i) const {
    auto chunk = std::lower_bound(chunks_.begin(), chunks_.end(), i + 1,
                                  [](const Chunk& c, std::size_t end) { return c.end < end; });
    Clock::time_point best = Clock::time_point::max();
    for (int n = 0; chunk != chunks_.end() && n < 60; ++chunk, ++n)
        best = std::min(best, chunk->read - std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<double>(double(chunk->end - i) / rate)));
    return best;
}

void MonitorRecorder::read() {
    std::int16_t chunk[110];  // 5 ms
    for (;;) {
        const std::size_t n = fread(chunk, sizeof chunk[0], std::size(chunk), pipe_);
        if (n == 0) break;
        // Taken before the lock, so that waiting for a query does not make the chunk look later.
        const auto now = Clock::now();
        const std::lock_guard guard(lock_);
        samples_.insert(samples_.end(), chunk, chunk + n);
        // Added under the same lock as its samples, so each sample a query sees has a chunk. The
        // size after the insert is the chunk's end, which keeps the list sorted for the binary
        // search in heardAt().
        chunks_.push_back({samples_.size(), now});
    }
}

Clip clipSound(std::string_view samples) {
    std::vector<std::int16_t> all(samples.size() / 2);
    // Joins the bytes low one first: 0x34, 0x12 becomes 0x1234. The unsigned casts keep a low byte
    // above 127 from spreading its sign over the high one.
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<std::int16_t>(static_cast<unsigned char>(samples[2 * i]) |
                                           static_cast<unsigned char>(samples[2 * i + 1]) << 8);
    const auto first = std::find_if(all.begin(), all.end(), [](std::int16_t s) { return s != 0; });
    const auto last = std::find_if(all.rbegin(), all.rend(), [](std::int16_t s) { return s != 0; }).base();
    Clip clip;
    // In an all-silent clip `first` is the end and `last` the beginning, so the sound stays empty.
    if (first < last) clip.sound.assign(first, last);
    clip.silentRuns = silentRuns(clip.sound.data(), 0, clip.sound.size());
    return clip;
}

std::optional<ClipFile> loadClip(const std::string& path) {
    std::string bytes = platform::readWholeFile(path);
    const auto pcm = platform::wave::parse(bytes);
    if (!pcm || pcm->format != platform::wave::Format{}) {
        std::fprintf(stderr, "%s is not a 22050 Hz mono 16-bit WAVE file\n", path.c_str());
        return std::nullopt;
    }
    Clip sound = clipSound(pcm->samples);
    return ClipFile{std::move(bytes), std::move(sound)};
}

std::optional<Heard> MonitorRecorder::find(const Clip& clip, Clock::time_point from, Clock::time_point until) const {
    const std::lock_guard guard(lock_);
    const auto& s = samples_;
    std::size_t k = 0;
    while (k < s.size() && heardAt(k) < from) ++k;
    std::size_t end = k;
    while (end < s.size() && heardAt(end) < until) ++end;
    std::size_t first = k;
    while (first < end && s[first] == 0) ++first;
    if (first == end || clip.sound.empty()) return std::nullopt;
    // Its end: the last sound before a gap longer than any hole could make.
    end = std::min(end, first + clip.sound.size() + std::size_t(rate) * 3 / 10);
    // The sample at `first` is not zero, so the walk back stops there at the latest.
    std::size_t last = end - 1;
    while (s[last] == 0) --last;
    Heard heard;
    // The end from the first sample's moment and the samples between: the sink plays at a steady
    // rate, while the recorder, late on a loaded machine, can leave a moment's bound late.
    heard.first = heardAt(first);
    heard.end = heard.first + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(double(last + 1 - first) / rate));
    heard.lengthenedMs = double(last + 1 - first) * 1000 / rate - clip.ms();
    // Silence that belongs to the clip is not a hole, so its own runs are taken off, with zero as
    // the least.
    heard.holes = std::max(silentRuns(s.data(), first, last + 1) - clip.silentRuns, 0);
    // True only if the clip occurs sample for sample in the stretch; search() returns the end of
    // the range when it does not.
    heard.whole = std::search(s.begin() + long(first), s.begin() + long(last + 1), clip.sound.begin(),
                              clip.sound.end()) != s.begin() + long(last + 1);
    return heard;
}

}  // namespace testing_sound
