// The sound player on SDL's "disk" audio driver, which plays in real time into a file we can read:
// waiting and not waiting, cutting off, stopping, and silence for anything that cannot play.
#include "platform/sound_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "wave_images.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace wave_images;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int rate = 22050;  // the game's clips, which the disk device takes as they are

std::size_t frames(std::chrono::milliseconds length) {
    return static_cast<std::size_t>(length.count()) * rate / 1000;
}

// A player writing what it plays to a file of its own. The disk device writes the clip's
// samples unchanged when the clip is in the format the player asks the device for.
class DiskPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        output = fs::temp_directory_path() /
                 (std::string("crustopolis-") + info->name() + "-" + std::to_string(::getpid()) + ".raw");
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        player.emplace();
        ASSERT_TRUE(player->hasDevice());
    }
    void TearDown() override { fs::remove(output); }

    // Closes the device and returns everything it wrote.
    std::string written() {
        player.reset();
        std::ifstream in(output, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::chrono::milliseconds timePlay(const std::string& clip, bool wait) {
        const auto start = Clock::now();
        player->play(clip, wait);
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    }

    fs::path output;
    std::optional<platform::SoundPlayer> player;
};

bool holds(const std::string& haystack, std::string_view needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) !=
           haystack.end();
}

bool silent(const std::string& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char b) { return b == 0; });
}

}  // namespace

// A waiting play returns only once the whole clip has been played: the device is closed as soon
// as play() returns, so an early return would lose the clip's end. (The disk device runs its
// buffers a little fast, hence the 10% below the clip's length.)
TEST_F(DiskPlayer, WaitingPlayReturnsAfterTheWholeClip) {
    const std::string samples = pcm16(frames(500ms));
    const auto took = timePlay(mono16(samples), true);
    EXPECT_GE(took, 450ms);
    EXPECT_LT(took, 1500ms);
    EXPECT_TRUE(holds(written(), samples));
}

// A device that falls behind (its thread held up on a busy machine) takes the clip's last bytes
// after the clip's length has run: a waiting play still returns only once it has them all. The
// disk device waits 70 ms between its 46 ms buffers here.
TEST_F(DiskPlayer, WaitingPlayOnADeviceRunningLateWaitsForTheLastBytes) {
    ::setenv("SDL_DISKAUDIODELAY", "70", 1);  // read as the device opens
    const std::string samples = pcm16(frames(300ms));
    const auto took = timePlay(mono16(samples), true);
    ::unsetenv("SDL_DISKAUDIODELAY");
    EXPECT_GE(took, 400ms);
    EXPECT_TRUE(holds(written(), samples));
}

// A machine that stalls the whole program as it plays (here it is stopped for 600 ms just after
// the play began): the device takes the rest of the clip that much later, and a waiting play
// still returns only once it has it all.
TEST_F(DiskPlayer, WaitingPlayOnAStalledProgramWaitsForTheWholeClip) {
    const std::string samples = pcm16(frames(500ms));
    const pid_t self = ::getpid();
    const pid_t staller = ::fork();
    ASSERT_GE(staller, 0);
    if (staller == 0) {  // the copy: only calls that are safe after a fork
        const timespec soon{0, 30'000'000}, stalled{0, 600'000'000};
        ::nanosleep(&soon, nullptr);
        ::kill(self, SIGSTOP);
        ::nanosleep(&stalled, nullptr);
        ::kill(self, SIGCONT);
        ::_exit(0);
    }
    const auto took = timePlay(mono16(samples), true);
    ::waitpid(staller, nullptr, 0);
    EXPECT_GE(took, 1000ms);
    EXPECT_TRUE(holds(written(), samples));
}

TEST_F(DiskPlayer, NonWaitingPlayReturnsAtOnceAndTheSoundPlaysOn) {
    const std::string samples = pcm16(frames(1000ms));
    EXPECT_LT(timePlay(mono16(samples), false), 700ms);  // far below the clip's second, on a busy machine too
    std::this_thread::sleep_for(1300ms);
    EXPECT_TRUE(holds(written(), samples));
}

TEST_F(DiskPlayer, ANewSoundCutsOffTheOnePlaying) {
    const std::string first = pcm16(frames(1000ms), 1);
    const std::string second = pcm16(frames(300ms), 2);
    player->play(mono16(first), false);
    std::this_thread::sleep_for(200ms);
    player->play(mono16(second), true);
    const std::string out = written();

    const std::string_view firstStart = std::string_view(first).substr(0, frames(50ms) * 2);
    const std::string_view firstEnd = std::string_view(first).substr(frames(500ms) * 2);
    EXPECT_TRUE(holds(out, firstStart));
    EXPECT_FALSE(holds(out, firstEnd));
    EXPECT_TRUE(holds(out, second));
}

TEST_F(DiskPlayer, StopSilencesTheSoundPlaying) {
    const std::string samples = pcm16(frames(1000ms));
    player->play(mono16(samples), false);
    std::this_thread::sleep_for(200ms);
    player->stop();
    std::this_thread::sleep_for(1000ms);
    const std::string out = written();
    EXPECT_TRUE(holds(out, std::string_view(samples).substr(0, frames(50ms) * 2)));
    EXPECT_FALSE(holds(out, std::string_view(samples).substr(frames(500ms) * 2)));
}

// Muting cuts off the sound playing and keeps the next one silent, yet a waiting play still
// takes the clip's length, so a muted game keeps its pace. Unmuted, clips are heard again.
TEST_F(DiskPlayer, MutedPlaysAreSilentButKeepTheirLength) {
    const std::string playing = pcm16(frames(1000ms), 1);
    player->play(mono16(playing), false);
    std::this_thread::sleep_for(200ms);
    player->setMuted(true);
    EXPECT_TRUE(player->muted());
    const auto took = timePlay(mono16(pcm16(frames(500ms), 2)), true);
    EXPECT_GE(took, 500ms);
    EXPECT_LT(took, 1500ms);
    const std::string out = written();
    EXPECT_FALSE(holds(out, std::string_view(playing).substr(frames(600ms) * 2)));
    EXPECT_FALSE(holds(out, std::string_view(pcm16(frames(500ms), 2)).substr(0, frames(50ms) * 2)));

    player.emplace();
    ASSERT_TRUE(player->hasDevice());
    EXPECT_FALSE(player->muted()) << "a new player starts loud";
    const std::string loud = pcm16(frames(300ms), 3);
    player->play(mono16(loud), true);
    EXPECT_TRUE(holds(written(), loud));
}

// Between sounds the device is closed, so the sound server and the sound card can rest; the
// next clip opens it again and is heard whole.
TEST_F(DiskPlayer, DeviceClosesAfterTheSoundAndOpensForTheNext) {
    player->play(mono16(pcm16(frames(300ms), 1)), true);
    EXPECT_TRUE(player->deviceOpen()) << "kept open a moment for the sound's tail";
    const auto deadline = Clock::now() + platform::SoundPlayer::closeAfter + 2s;
    while (player->deviceOpen() && Clock::now() < deadline) std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(player->deviceOpen());

    const std::string next = pcm16(frames(400ms), 2);
    const auto took = timePlay(mono16(next), true);
    EXPECT_GE(took, 350ms);
    EXPECT_TRUE(holds(written(), next)) << "the disk device starts its file again when it opens";
}

// What a game holds its day for: a started clip is still to be heard until its length has run
// from the device's first bytes; a cut, a muted clip, or one gone, is not.
TEST_F(DiskPlayer, TheEndIsHeardTheClipsLengthAfterTheDeviceTookIt) {
    const auto length = player->start(mono16(pcm16(frames(600ms), 1)));
    EXPECT_EQ(length, 600ms);
    std::this_thread::sleep_for(100ms);
    EXPECT_GT(player->untilHeard(), 0ms);
    EXPECT_LE(player->untilHeard(), 600ms);
    std::this_thread::sleep_for(length);
    EXPECT_EQ(player->untilHeard(), 0ms) << "heard to its end";

    player->start(mono16(pcm16(frames(600ms), 2)));
    std::this_thread::sleep_for(100ms);
    player->stop();
    EXPECT_EQ(player->untilHeard(), 0ms) << "cut off";
    player->setMuted(true);
    EXPECT_EQ(player->start(mono16(pcm16(frames(600ms), 3))), 600ms) << "a muted clip keeps its length";
    EXPECT_EQ(player->untilHeard(), 0ms) << "but is never heard";
}

// A clip that declares more data than it holds plays what it holds, and waits for only that.
TEST_F(DiskPlayer, ClipCutShortPlaysWhatItHolds) {
    const std::string samples = pcm16(frames(1000ms));
    const std::string clip = mono16(samples).substr(0, 44 + frames(300ms) * 2);
    const auto took = timePlay(clip, true);
    EXPECT_GE(took, 250ms);
    EXPECT_LT(took, 800ms);
    EXPECT_TRUE(holds(written(), std::string_view(samples).substr(0, frames(300ms) * 2)));
}

// A clip in another format is converted: it is heard, for as long as it lasts.
TEST_F(DiskPlayer, ClipInAnotherFormatIsConvertedAndKeepsItsLength) {
    const std::string clip = riff({{"fmt ", fmtBody(1, 2, 11025, 8)}, {"data", std::string(11025, '\xC0')}});
    EXPECT_GE(timePlay(clip, true), 450ms);  // 11025 bytes of 8-bit stereo: half a second
    const std::string out = written();
    const auto first = out.find_first_not_of('\0');
    const auto last = out.find_last_not_of('\0');
    ASSERT_NE(first, std::string::npos);
    const double heard = double(last - first + 1) / 2 / rate;
    EXPECT_NEAR(heard, 0.5, 0.01);
}

// Nothing that cannot play is heard, and a waiting play of it does not wait. Each bad image
// declares two seconds of sound, so any wait would show.
TEST_F(DiskPlayer, AnythingThatCannotPlayIsSilentAndDoesNotWait) {
    const std::string samples = pcm16(frames(2000ms));
    const std::string good = mono16(samples);
    const std::string fmt = fmtBody(1, 1, rate, 16);
    std::string noise(5000, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 7919 % 251);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"header cut inside fmt", good.substr(0, 30)},
        {"header cut before the samples", good.substr(0, 44)},
        {"fmt size past the end", riff({{"fmt ", fmt, 0xFFFFFFFF}, {"data", samples}})},
        {"ADPCM", riff({{"fmt ", fmtBody(2, 1, rate, 4)}, {"data", samples}})},
        {"24-bit", riff({{"fmt ", fmtBody(1, 1, rate, 24)}, {"data", samples}})},
        {"no channels", riff({{"fmt ", fmtBody(1, 0, rate, 16)}, {"data", samples}})},
        {"random bytes", noise},
        {"random bytes after a RIFF WAVE header", good.substr(0, 12) + noise},
    };
    for (const auto& [name, clip] : cases) EXPECT_LT(timePlay(clip, true), 1000ms) << name;
    EXPECT_TRUE(silent(written()));
}

// No audio system at all: the player says so, and plays nothing without waiting or failing.
TEST(SoundPlayerWithoutAudio, IsSilentAndNeverWaits) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    platform::SoundPlayer player;
    EXPECT_FALSE(player.hasDevice());
    const auto start = Clock::now();
    player.play(mono16(pcm16(frames(2000ms))), true);
    EXPECT_EQ(player.untilHeard(), 0ms);
    player.stop();
    EXPECT_LT(Clock::now() - start, 1000ms);
}
