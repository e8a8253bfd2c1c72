// What the player asks of the sound server beside SDL, where there is no server to ask: the
// watch on a PipeWire socket (here a socket of our own that stands in for the server), and the
// latency question with no server at all.
#include "platform/sound_server.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// A listening socket at `path`, standing in for the server.
class FakeServer {
public:
    explicit FakeServer(const fs::path& path) : path_(path) {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::listen(listener_, 4), 0);
    }
    ~FakeServer() { die(); }
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;
    void acceptClient() { client_ = ::accept(listener_, nullptr, nullptr); }
    void die() {  // as a killed server: every connection closes
        if (client_ >= 0) ::close(client_);
        if (listener_ >= 0) ::close(listener_);
        client_ = listener_ = -1;
    }

private:
    fs::path path_;
    int listener_ = -1;
    int client_ = -1;
};

class SoundServer : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("crustopolis-server-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        ::setenv("PIPEWIRE_RUNTIME_DIR", dir.c_str(), 1);
        ::unsetenv("PIPEWIRE_REMOTE");
    }
    void TearDown() override {
        ::unsetenv("PIPEWIRE_RUNTIME_DIR");
        ::unsetenv("PIPEWIRE_REMOTE");
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(SoundServer, PipeWireWatchTellsWhenTheServerDies) {
    FakeServer server(dir / "pipewire-0");  // libpipewire's default name in its runtime folder
    platform::PipeWireWatch watch;
    server.acceptClient();
    EXPECT_FALSE(watch.serverGone());
    server.die();
    EXPECT_TRUE(watch.serverGone());
}

TEST_F(SoundServer, PipeWireWatchFollowsTheRemoteTheUserNames) {
    ::setenv("PIPEWIRE_REMOTE", (dir / "elsewhere").c_str(), 1);  // a path of its own
    FakeServer server(dir / "elsewhere");
    FakeServer decoy(dir / "pipewire-0");
    platform::PipeWireWatch watch;
    server.acceptClient();
    decoy.die();
    EXPECT_FALSE(watch.serverGone());
    server.die();
    EXPECT_TRUE(watch.serverGone());
}

TEST_F(SoundServer, WithoutAServerNothingIsReportedGoneOrTold) {
    const platform::PipeWireWatch watch;  // nothing listens in the folder
    EXPECT_FALSE(watch.serverGone());

    ::setenv("PULSE_SERVER", ("unix:" + (dir / "pulse").string()).c_str(), 1);
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_FALSE(platform::sinkLatency("Crustopolis test", "Telephone", 20s).has_value());
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 10s);  // refused, not waited out
    ::unsetenv("PULSE_SERVER");
}

}  // namespace
