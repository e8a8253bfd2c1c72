// The game's own four clips, as the build leaves them beside the program: each is a WAVE image
// we can play, of about the length the game expects.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/wave.h"

TEST(GameClips, LieBesideTheProgramAndPlayForTheirLength) {
    struct Clip {
        const char* file;
        int aboutMs;
    };
    const Clip clips[] = {{"phone.wav", 1500}, {"carbeep.wav", 500}, {"ding.wav", 1000}, {"tada.wav", 2000}};
    for (const Clip& c : clips) {
        const std::string bytes = platform::readWholeFile(platform::appDir() + c.file);
        const auto pcm = platform::wave::parse(bytes);
        ASSERT_TRUE(pcm) << c.file;
        EXPECT_EQ(pcm->format, (platform::wave::Format{platform::wave::Sample::s16, 1, 22050})) << c.file;
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(pcm->duration()).count();
        EXPECT_NEAR(ms, c.aboutMs, 100) << c.file;
    }
}
