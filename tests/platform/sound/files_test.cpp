// Whole-file reads and the program's folder, which is where the game finds its sound files.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              (std::string("crustopolis-") + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string write(const std::string& name, const std::string& bytes) {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path dir;
};

using ReadWholeFile = TempFolder;
using AppDir = TempFolder;

// Every byte value, with blanks at both ends, so nothing is trimmed, translated or cut at 0x1A.
std::string testBytes(std::size_t size) {
    std::string bytes(size, ' ');
    for (std::size_t i = 1; i + 1 < size; ++i) bytes[i] = static_cast<char>(i * 37 % 256);
    return bytes;
}

}  // namespace

TEST_F(ReadWholeFile, ReturnsEveryByteExactlyAcrossBlockBoundaries) {
    for (std::size_t size : {1u, 2u, 1023u, 1024u, 1025u, 2048u, 2500u, 70000u}) {
        const std::string bytes = testBytes(size);
        EXPECT_EQ(platform::readWholeFile(write("clip.wav", bytes)), bytes) << size << " bytes";
    }
}

TEST_F(ReadWholeFile, BlanksAtBothEndsAreKept) {
    const std::string bytes = "   RIFF....WAVE   ";
    EXPECT_EQ(platform::readWholeFile(write("blanks.wav", bytes)), bytes);
}

TEST_F(ReadWholeFile, AnythingUnreadableGivesAnEmptyClip) {
    EXPECT_EQ(platform::readWholeFile((dir / "missing.wav").string()), "");
    EXPECT_EQ(platform::readWholeFile(dir.string()), "");  // a folder, not a file
    EXPECT_EQ(platform::readWholeFile(write("empty.wav", "")), "");
    EXPECT_EQ(platform::readWholeFile(""), "");
}

// The folder is the real one: a program started through a symbolic link elsewhere still finds
// the files that lie beside the program itself.
TEST_F(AppDir, IsTheRealFolderOfTheProgramThroughASymbolicLink) {
    const fs::path probe = fs::canonical(APPDIR_PROBE);
    const fs::path link = dir / "linked-probe";
    fs::create_symlink(probe, link);

    std::unique_ptr<FILE, int (*)(FILE*)> run(popen(link.c_str(), "r"), pclose);
    ASSERT_TRUE(run);
    std::string printed;
    std::array<char, 256> buffer;
    while (const std::size_t n = fread(buffer.data(), 1, buffer.size(), run.get()))
        printed.append(buffer.data(), n);

    EXPECT_EQ(printed, probe.parent_path().string() + "/");
}
