// For the desktop tests: where the top-level windows on the X display are when they are mapped,
// and every move after. Watches the root window's children (a window manager's frames, or
// windows it does not frame) from the events the X server sends, in the server's order, so a
// window that shows at one place and moves a moment later is caught however quickly it moves.
// Usage: placement_watch SECONDS
// Prints, as they happen: "map WINDOW X Y WIDTH HEIGHT" and "move WINDOW X Y WIDTH HEIGHT"
// (WINDOW in hex, as xwininfo writes it). The first line, "watching", once the watch is set.
#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

struct Place {
    int x = 0, y = 0, width = 0, height = 0;
    bool mapped = false;
};

void print(const char* what, xcb_window_t window, const Place& p) {
    std::printf("%s 0x%x %d %d %d %d\n", what, window, p.x, p.y, p.width, p.height);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: placement_watch SECONDS\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "placement_watch: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t selected = xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &events);
    if (xcb_generic_error_t* error = xcb_request_check(x, selected)) {
        std::fprintf(stderr, "placement_watch: cannot watch the root window (error %d)\n", error->error_code);
        return 2;
    }
    std::printf("watching\n");
    std::fflush(stdout);
    std::map<xcb_window_t, Place> places;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[1]));
    pollfd in{xcb_get_file_descriptor(x), POLLIN, 0};
    while (std::chrono::steady_clock::now() < end) {
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (!event) {
            if (xcb_connection_has_error(x)) break;
            poll(&in, 1, 50);
            continue;
        }
        switch (event->response_type & 0x7f) {
        case XCB_CREATE_NOTIFY: {
            const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (e->parent == root) places[e->window] = {e->x, e->y, e->width, e->height, false};
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            const auto* e = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
            if (e->parent != root) places.erase(e->window);
            break;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* e = reinterpret_cast<xcb_configure_notify_event_t*>(event);
            if (e->event != root) break;
            Place& p = places[e->window];
            const bool moved = p.x != e->x || p.y != e->y;
            p.x = e->x, p.y = e->y, p.width = e->width, p.height = e->height;
            if (p.mapped && moved) print("move", e->window, p);
            break;
        }
        case XCB_MAP_NOTIFY: {
            const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (e->event != root) break;
            Place& p = places[e->window];
            p.mapped = true;
            print("map", e->window, p);
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const auto* e = reinterpret_cast<xcb_unmap_notify_event_t*>(event);
            if (e->event == root) places[e->window].mapped = false;
            break;
        }
        default: break;
        }
        std::free(event);
    }
    xcb_disconnect(x);
    return 0;
}
