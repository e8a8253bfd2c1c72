// Times a program from its start to its first frame on the X display: the first picture it
// draws into a window of its own that reaches the server (the X server's DAMAGE extension tells of
// every drawing into a window). Reads its peak resident memory at that moment, then ends it.
// Usage: first_frame [--min-area PIXELS] PROGRAM [ARGS...]
// Prints "first_frame_us N", "peak_rss_kb N" and "frame_area N" (the drawing's pixels); exits 1
// if no frame came within 20 s. A drawing smaller than --min-area (default 10000 pixels) is not
// the window's picture (a cursor, a blink) and does not count.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <string>

extern char** environ;

namespace {

long long nowUs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

// VmHWM of /proc/PID/status, in kB.
long peakRssKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    long minArea = 10000;
    if (argc > 2 && std::strcmp(argv[1], "--min-area") == 0) {
        minArea = std::atol(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: first_frame [--min-area PIXELS] PROGRAM [ARGS...]\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "first_frame: no X display\n");
        return 2;
    }
    const xcb_query_extension_reply_t* damageExtension = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damageExtension || !damageExtension->present) {
        std::fprintf(stderr, "first_frame: the X server has no DAMAGE extension\n");
        return 2;
    }
    free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Every new top-level window is watched from its creation on, before it can be drawn into.
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(x);

    const long long started = nowUs();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[first], nullptr, nullptr, argv + first, environ) != 0) {
        std::perror("first_frame: cannot start the program");
        return 2;
    }
    std::map<xcb_window_t, xcb_damage_damage_t> watched;
    long long frameAt = 0, area = 0;
    long rss = 0;
    const long long giveUp = started + 20'000'000;
    pollfd in{xcb_get_file_descriptor(x), POLLIN, 0};
    while (frameAt == 0 && nowUs() < giveUp) {
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (!event) {
            if (xcb_connection_has_error(x)) break;
            poll(&in, 1, 50);
            continue;
        }
        const int type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            const xcb_damage_damage_t damage = xcb_generate_id(x);
            xcb_damage_create(x, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            watched[created->window] = damage;
            xcb_flush(x);
        } else if (type == damageExtension->first_event + XCB_DAMAGE_NOTIFY) {
            const auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            const long long pixels = static_cast<long long>(damaged->area.width) * damaged->area.height;
            if (pixels >= minArea) {
                frameAt = nowUs();
                rss = peakRssKb(pid);
                area = pixels;
            }
        }
        free(event);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    if (frameAt == 0) {
        std::fprintf(stderr, "first_frame: no frame within 20 s\n");
        return 1;
    }
    std::printf("first_frame_us %lld\npeak_rss_kb %ld\nframe_area %lld\n", frameAt - started, rss, area);
    return 0;
}
