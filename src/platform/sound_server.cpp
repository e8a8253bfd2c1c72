#include "sound_server.h"

#include <dlfcn.h>
#include <poll.h>
#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// The few calls of PulseAudio's client library the question needs, looked up in the library SDL
// loads for its own PulseAudio driver; so the game needs it no more than SDL does.
struct PulseLibrary {
    void* handle = dlopen("libpulse.so.0", RTLD_LAZY | RTLD_LOCAL);
#define CRUSTOPOLIS_PA(name) decltype(&::name) name = handle ? reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)) : nullptr
    CRUSTOPOLIS_PA(pa_mainloop_new);
    CRUSTOPOLIS_PA(pa_mainloop_get_api);
    CRUSTOPOLIS_PA(pa_mainloop_prepare);
    CRUSTOPOLIS_PA(pa_mainloop_poll);
    CRUSTOPOLIS_PA(pa_mainloop_dispatch);
    CRUSTOPOLIS_PA(pa_mainloop_free);
    CRUSTOPOLIS_PA(pa_context_new);
    CRUSTOPOLIS_PA(pa_context_connect);
    CRUSTOPOLIS_PA(pa_context_get_state);
    CRUSTOPOLIS_PA(pa_context_disconnect);
    CRUSTOPOLIS_PA(pa_context_unref);
    CRUSTOPOLIS_PA(pa_context_get_sink_input_info_list);
    CRUSTOPOLIS_PA(pa_operation_get_state);
    CRUSTOPOLIS_PA(pa_operation_unref);
    CRUSTOPOLIS_PA(pa_proplist_gets);
#undef CRUSTOPOLIS_PA
    PulseLibrary() = default;
    ~PulseLibrary() {
        if (handle) dlclose(handle);
    }
    PulseLibrary(const PulseLibrary&) = delete;
    PulseLibrary& operator=(const PulseLibrary&) = delete;
    bool complete() const {
        return pa_mainloop_new && pa_mainloop_get_api && pa_mainloop_prepare && pa_mainloop_poll &&
               pa_mainloop_dispatch && pa_mainloop_free && pa_context_new && pa_context_connect &&
               pa_context_get_state && pa_context_disconnect && pa_context_unref &&
               pa_context_get_sink_input_info_list && pa_operation_get_state && pa_operation_unref &&
               pa_proplist_gets;
    }
};

// The newest of this process's sink inputs named so, and its sink's latency.
struct Search {
    const PulseLibrary& pa;
    std::string processId;
    std::string streamName;
    std::uint32_t newest = 0;
    pa_usec_t latency = 0;
    bool found = false;

    static void take(pa_context*, const pa_sink_input_info* input, int eol, void* self) {
        auto& s = *static_cast<Search*>(self);
        if (eol || !input || !input->proplist) return;
        const char* pid = s.pa.pa_proplist_gets(input->proplist, "application.process.id");
        const char* name = s.pa.pa_proplist_gets(input->proplist, "media.name");
        if (!pid || !name || s.processId != pid || s.streamName != name) return;
        if (s.found && input->index < s.newest) return;
        s.found = true;
        s.newest = input->index;
        s.latency = input->sink_usec;
    }
};

}  // namespace

std::optional<std::chrono::microseconds> sinkLatency(const std::string& application, const std::string& streamName,
                                      std::chrono::milliseconds patience) {
    const PulseLibrary pa;
    if (!pa.complete()) return std::nullopt;
    pa_mainloop* loop = pa.pa_mainloop_new();
    if (!loop) return std::nullopt;
    pa_context* context = pa.pa_context_new(pa.pa_mainloop_get_api(loop), application.c_str());
    Search search{pa, std::to_string(getpid()), streamName};
    pa_operation* asking = nullptr;
    const auto giveUp = Clock::now() + patience;
    // Runs the loop until `done`, or the patience is spent; false then, or when the connection fails.
    const auto runUntil = [&](auto done) {
        while (!done()) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(giveUp - Clock::now());
            if (left.count() <= 0 || !PA_CONTEXT_IS_GOOD(pa.pa_context_get_state(context))) return false;
            if (pa.pa_mainloop_prepare(loop, static_cast<int>(left.count())) < 0 || pa.pa_mainloop_poll(loop) < 0 ||
                pa.pa_mainloop_dispatch(loop) < 0)
                return false;
        }
        return true;
    };
    if (context && pa.pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
        runUntil([&] { return pa.pa_context_get_state(context) == PA_CONTEXT_READY; })) {
        asking = pa.pa_context_get_sink_input_info_list(context, &Search::take, &search);
        if (asking) runUntil([&] { return pa.pa_operation_get_state(asking) != PA_OPERATION_RUNNING; });
    }
    if (asking) pa.pa_operation_unref(asking);
    if (context) {
        pa.pa_context_disconnect(context);
        pa.pa_context_unref(context);
    }
    pa.pa_mainloop_free(loop);
    if (!search.found) return std::nullopt;
    return std::chrono::microseconds(search.latency);
}

// libpipewire's own rule for its server's socket: PIPEWIRE_REMOTE names it (or gives its path),
// in PIPEWIRE_RUNTIME_DIR, else XDG_RUNTIME_DIR.
PipeWireWatch::PipeWireWatch() {
    const char* remote = std::getenv("PIPEWIRE_REMOTE");
    std::string path = remote && *remote ? remote : "pipewire-0";
    if (path.front() != '/') {
        const char* dir = std::getenv("PIPEWIRE_RUNTIME_DIR");
        if (!dir || !*dir) dir = std::getenv("XDG_RUNTIME_DIR");
        if (!dir || !*dir) return;
        path = std::string(dir) + "/" + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    socket_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket_ >= 0 && ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket_);
        socket_ = -1;
    }
}

PipeWireWatch::~PipeWireWatch() {
    if (socket_ >= 0) ::close(socket_);
}

// We never write, and the server writes nothing to a client that has not spoken: any sign on
// the connection is its end.
bool PipeWireWatch::serverGone() const {
    if (socket_ < 0) return false;
    pollfd watch{socket_, POLLIN, 0};
    return ::poll(&watch, 1, 0) > 0;
}

}  // namespace platform
