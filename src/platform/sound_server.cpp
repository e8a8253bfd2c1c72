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

// The few calls of PulseAudio's client library the questions need, looked up in the library SDL
// loads for its own PulseAudio driver; so the game needs it no more than SDL does. Loaded once and
// never unloaded: the library keeps state for each thread that calls it, which it frees when the
// thread ends, and its code must still be there then.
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
    CRUSTOPOLIS_PA(pa_context_get_server_info);
    CRUSTOPOLIS_PA(pa_operation_get_state);
    CRUSTOPOLIS_PA(pa_operation_unref);
    CRUSTOPOLIS_PA(pa_proplist_gets);
#undef CRUSTOPOLIS_PA
    bool complete() const {
        return pa_mainloop_new && pa_mainloop_get_api && pa_mainloop_prepare && pa_mainloop_poll &&
               pa_mainloop_dispatch && pa_mainloop_free && pa_context_new && pa_context_connect &&
               pa_context_get_state && pa_context_disconnect && pa_context_unref &&
               pa_context_get_sink_input_info_list && pa_context_get_server_info && pa_operation_get_state &&
               pa_operation_unref && pa_proplist_gets;
    }
    static const PulseLibrary& loaded() {
        static const PulseLibrary library;
        return library;
    }
};

// One question to the server: a connection of its own, given up once `patience` is spent.
class PulseQuestion {
public:
    PulseQuestion(const std::string& application, std::chrono::milliseconds patience)
        : giveUp_(Clock::now() + patience) {
        if (!pa.complete() || !(loop_ = pa.pa_mainloop_new())) return;
        context_ = pa.pa_context_new(pa.pa_mainloop_get_api(loop_), application.c_str());
        connected_ = context_ && pa.pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
                     runUntil([this] { return pa.pa_context_get_state(context_) == PA_CONTEXT_READY; });
    }
    ~PulseQuestion() {
        if (context_) {
            pa.pa_context_disconnect(context_);
            pa.pa_context_unref(context_);
        }
        if (loop_) pa.pa_mainloop_free(loop_);
    }
    PulseQuestion(const PulseQuestion&) = delete;
    PulseQuestion& operator=(const PulseQuestion&) = delete;

    // Asks (`ask` starts the operation on the context) and waits for the answer; false if none came.
    template <class Ask>
    bool ask(Ask ask) {
        if (!connected_) return false;
        pa_operation* asking = ask(context_);
        if (!asking) return false;
        const bool answered = runUntil([&] { return pa.pa_operation_get_state(asking) == PA_OPERATION_DONE; });
        pa.pa_operation_unref(asking);
        return answered;
    }

    const PulseLibrary& pa = PulseLibrary::loaded();

private:
    // Runs the loop until `done`; false when the patience is spent or the connection fails.
    template <class Done>
    bool runUntil(Done done) {
        while (!done()) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(giveUp_ - Clock::now());
            if (left.count() <= 0 || !PA_CONTEXT_IS_GOOD(pa.pa_context_get_state(context_))) return false;
            if (pa.pa_mainloop_prepare(loop_, static_cast<int>(left.count())) < 0 || pa.pa_mainloop_poll(loop_) < 0 ||
                pa.pa_mainloop_dispatch(loop_) < 0)
                return false;
        }
        return true;
    }
    Clock::time_point giveUp_;
    pa_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    bool connected_ = false;
};

// The newest of this process's sink inputs named so, and its sink's latency.
struct StreamSearch {
    const PulseLibrary& pa;
    std::string processId;
    std::string streamName;
    std::uint32_t newest = 0;
    std::optional<pa_usec_t> latency;

    static void take(pa_context*, const pa_sink_input_info* input, int eol, void* self) {
        auto& s = *static_cast<StreamSearch*>(self);
        if (eol || !input || !input->proplist) return;
        const char* pid = s.pa.pa_proplist_gets(input->proplist, "application.process.id");
        const char* name = s.pa.pa_proplist_gets(input->proplist, "media.name");
        if (!pid || !name || s.processId != pid || s.streamName != name) return;
        if (s.latency && input->index < s.newest) return;
        s.newest = input->index;
        s.latency = input->sink_usec;
    }
};

}  // namespace

std::optional<std::chrono::microseconds> sinkLatency(const std::string& application,
                                                     const std::string& streamName,
                                                     std::chrono::milliseconds patience) {
    PulseQuestion question(application, patience);
    StreamSearch search{question.pa, std::to_string(getpid()), streamName, 0, std::nullopt};
    const bool answered = question.ask([&](pa_context* context) {
        return question.pa.pa_context_get_sink_input_info_list(context, &StreamSearch::take, &search);
    });
    if (!answered || !search.latency) return std::nullopt;
    return std::chrono::microseconds(*search.latency);
}

std::optional<bool> pulseServerIsPipeWire(const std::string& application, std::chrono::milliseconds patience) {
    PulseQuestion question(application, patience);
    std::optional<bool> pipeWire;
    const bool answered = question.ask([&](pa_context* context) {
        return question.pa.pa_context_get_server_info(
            context,
            [](pa_context*, const pa_server_info* info, void* answer) {
                // PipeWire's service calls itself "PulseAudio (on PipeWire 0.3.65)".
                if (info && info->server_name)
                    *static_cast<std::optional<bool>*>(answer) = std::strstr(info->server_name, "PipeWire") != nullptr;
            },
            &pipeWire);
    });
    return answered ? pipeWire : std::nullopt;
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
