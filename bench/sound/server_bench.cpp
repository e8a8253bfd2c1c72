// The player on a real sound server, as heard: plays the telephone RINGS times (each after the
// device has closed), records the default sink's monitor with parec, and reports the time from
// play() to the ring heard, holes in what was heard, and when a waiting play returned against
// the end of its sound as heard. Then it idles IDLE seconds and reports the CPU the player and
// the server pids given in SERVER_PIDS (space-separated) took meanwhile. See README.md and
// run_on_server.sh, which starts a server of its own.
// Usage: server_bench [RINGS] [IDLE_SECONDS]
//        With RING_COMMAND set (paplay, pw-play), that program plays each ring instead of the
//        player, for comparison: the holes are its own, and its "hold" is the program's run.
//        server_bench kill: a ring, and 300 ms in, the servers in SERVER_PIDS killed; how long the
//        ring still counts as playing (a game holds its day that long).
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <SDL_audio.h>

#include "platform/files.h"
#include "platform/sound_player.h"
#include "lib/monitor_recording.h"

namespace {

using testing_sound::Clock;
using Ms = std::chrono::duration<double, std::milli>;

double cpuSeconds(const std::string& pid) {
    std::ifstream in("/proc/" + pid + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), {});
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; fields >> field; ++i)
        if (i == 14 || i == 15) ticks += std::stol(field);  // utime, stime
    return double(ticks) / double(sysconf(_SC_CLK_TCK));
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

// The servers die during a ring: how long until the player lets the ring go.
int killDuringRing(const std::string& clip) {
    platform::SoundPlayer player({"Crustopolis bench", "crustopolis"});
    if (!player.hasDevice()) return 1;
    player.start(clip, "Telephone");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::istringstream pids(std::getenv("SERVER_PIDS") ? std::getenv("SERVER_PIDS") : "");
    const auto killed = Clock::now();
    for (int pid; pids >> pid;) kill(pid, SIGKILL);
    while (player.untilHeard() > std::chrono::milliseconds::zero()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::printf("servers killed 300 ms into a ring: the ring let go %.1f ms later (it had %.1f ms left)\n",
                Ms(Clock::now() - killed).count(), 1450.0 - 300);
    return 0;
}

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "kill")
        return killDuringRing(platform::readWholeFile(platform::appDir() + "phone.wav"));
    const int rings = argc > 1 ? std::atoi(argv[1]) : 20;
    const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 30;
    const auto file = testing_sound::loadClip(platform::appDir() + "phone.wav");
    if (!file) return 1;
    const std::string& clip = file->bytes;
    const testing_sound::Clip& ring = file->sound;

    // What the window's thread feels of the search for a driver: a waiting play at once.
    const auto made = Clock::now();
    platform::SoundPlayer player({"Crustopolis bench", "crustopolis"});
    player.play(clip, true, "Telephone");
    const double firstPlay = Ms(Clock::now() - made).count();
    const bool found = player.hasDevice();
    std::printf("start + first waiting play: held the caller %.1f ms; the search took %.1f ms on its own "
                "thread; device %s\n",
                firstPlay, Ms(Clock::now() - made).count(), found ? "found" : "none");
    if (!found) return 0;
    std::printf("driver: %s\n", SDL_GetCurrentAudioDriver());
    const char* latencyMs = std::getenv("RECORD_LATENCY_MS");
    testing_sound::MonitorRecorder recorder(latencyMs ? std::atoi(latencyMs) : 5);
    if (!recorder.ok()) return 1;
    recorder.settle(1);

    struct Ring {
        Clock::time_point called, returned;
    };
    // One ring first, not counted: the recording's first moments are not timed well.
    player.play(clip, true, "Telephone");
    std::vector<Ring> played;
    for (int i = 0; i < rings; ++i) {
        // Long enough for the device to close: each ring opens it again, as in a game.
        std::this_thread::sleep_for(platform::SoundPlayer::closeAfter + std::chrono::milliseconds(400));
        Ring r;
        r.called = Clock::now();
        if (const char* command = std::getenv("RING_COMMAND"))
            static_cast<void>(std::system((std::string(command) + " '" + platform::appDir() + "phone.wav'").c_str()));
        else
            player.play(clip, true, "Telephone");
        r.returned = Clock::now();
        played.push_back(r);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    recorder.stop();

    if (const char* keep = std::getenv("BENCH_RECORDING")) {  // for a closer look: raw, as recorded
        const auto s = recorder.samples();
        std::ofstream out(keep, std::ios::binary);
        out.write(reinterpret_cast<const char*>(s.data()), std::streamsize(s.size() * 2));
    }
    std::vector<double> latency, release, holeMs, hold;
    for (const Ring& r : played) hold.push_back(Ms(r.returned - r.called).count());
    int holes = 0, whole = 0;
    for (std::size_t i = 0; i < played.size(); ++i) {
        // From a little before the call: the recording's clock may run a few milliseconds late,
        // and the ring's first samples must not be missed (the previous ring ended long before).
        const auto heard = recorder.find(ring, played[i].called - std::chrono::milliseconds(100),
                                         i + 1 < played.size() ? played[i + 1].called : Clock::now());
        if (!heard) {
            std::printf("ring %zu: not heard\n", i + 1);
            continue;
        }
        latency.push_back(Ms(heard->first - played[i].called).count());
        release.push_back(Ms(played[i].returned - heard->end).count());
        holes += heard->holes;
        holeMs.push_back(heard->lengthenedMs);
        whole += heard->whole;
    }
    std::printf("rings: %d played, %zu heard, %d whole sample for sample\n", rings, latency.size(), whole);
    std::printf("play() to ring heard: median %.1f ms, max %.1f ms\n", median(latency),
                latency.empty() ? 0 : *std::max_element(latency.begin(), latency.end()));
    std::printf("waiting play's return after the sound's end as heard: median %+.1f ms, range %+.1f..%+.1f ms\n",
                median(release), release.empty() ? 0 : *std::min_element(release.begin(), release.end()),
                release.empty() ? 0 : *std::max_element(release.begin(), release.end()));
    std::printf("hold of a waiting play (the clip: %.1f ms): median %.1f ms, range %.1f..%.1f ms\n", ring.ms(),
                median(hold), *std::min_element(hold.begin(), hold.end()), *std::max_element(hold.begin(), hold.end()));
    std::printf("holes: %d, sound lengthened by %.1f ms in all\n", holes,
                [&] { double t = 0; for (double h : holeMs) t += std::max(h, 0.0); return t; }());

    // Idle after a ring, as when the game is paused.
    const char* pids = std::getenv("SERVER_PIDS");
    std::vector<std::string> servers;
    if (pids) {
        std::istringstream in(pids);
        for (std::string p; in >> p;) servers.push_back(p);
    }
    std::this_thread::sleep_for(platform::SoundPlayer::closeAfter + std::chrono::milliseconds(200));
    std::vector<double> before;
    for (const auto& p : servers) before.push_back(cpuSeconds(p));
    const double selfBefore = cpuSeconds(std::to_string(getpid()));
    std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
    std::printf("idle %d s after a ring, device %s: player %.2f %% of a core", idleSeconds,
                player.deviceOpen() ? "OPEN" : "closed",
                (cpuSeconds(std::to_string(getpid())) - selfBefore) * 100 / idleSeconds);
    for (std::size_t i = 0; i < servers.size(); ++i)
        std::printf(", server %s %.2f %%", servers[i].c_str(), (cpuSeconds(servers[i]) - before[i]) * 100 / idleSeconds);
    std::printf("\n");
    return 0;
}
