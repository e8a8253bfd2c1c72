// Talks to the X11 window manager through Qt's own xcb connection. Everything here is a no-op
// on other platforms, so the callers need no platform checks of their own.
#include "windows/desktop/x11_frame.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "windows/desktop/focus.h"

namespace windows::x11 {

namespace {

xcb_connection_t* connection() {
    if (!qGuiApp) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// The atoms this file names. The first one needed asks for them all at once: one round trip to
// the server, where one each cost start-up time before the first window was on the screen.
constexpr std::array knownAtomNames{
    "UTF8_STRING", "WM_STATE", "_MOTIF_WM_HINTS", "_NET_ACTIVE_WINDOW", "_NET_FRAME_EXTENTS",
    "_NET_REQUEST_FRAME_EXTENTS", "_NET_SUPPORTED", "_NET_SUPPORTING_WM_CHECK", "_NET_WM_NAME", "_NET_WM_STATE",
    "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ",
    "_NET_WM_STATE_SHADED"};

// An atom is the same for as long as the X server runs: each is asked for once.
xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    static std::map<std::string, xcb_atom_t, std::less<>> known;
    const auto ask = [c](const char* n) { return xcb_intern_atom(c, 0, uint16_t(std::strlen(n)), n); };
    const auto take = [c](const char* n, xcb_intern_atom_cookie_t asked) {
        const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, asked, nullptr), &std::free);
        if (reply) known.emplace(n, reply->atom);
    };
    if (known.empty()) {
        std::array<xcb_intern_atom_cookie_t, knownAtomNames.size()> asked{};
        for (std::size_t i = 0; i < knownAtomNames.size(); ++i) asked[i] = ask(knownAtomNames[i]);
        for (std::size_t i = 0; i < knownAtomNames.size(); ++i) take(knownAtomNames[i], asked[i]);
    }
    if (const auto it = known.find(std::string_view(name)); it == known.end()) take(name, ask(name));
    const auto it = known.find(std::string_view(name));
    return it != known.end() ? it->second : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t window) {
    // On a display of one screen (nearly every one) the root is known without asking.
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (xcb_setup_roots_length(setup) == 1) return xcb_setup_roots_iterator(setup).data->root;
    const Owned<xcb_get_geometry_reply_t> reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr),
                                                &std::free);
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

Owned<xcb_get_property_reply_t> property(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name,
                                         xcb_atom_t type, uint32_t longs) {
    return {xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, longs), nullptr), &std::free};
}

bool supportedByWindowManager(xcb_connection_t* c, xcb_window_t root, xcb_atom_t feature) {
    const auto reply = property(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 4096);
    if (!reply || reply->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

std::optional<QMargins> frameExtents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents) {
    const auto reply = property(c, window, extents, XCB_ATOM_CARDINAL, 4);
    if (!reply || reply->format != 32 || reply->value_len != 4) return std::nullopt;
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

// Takes the states a title-only window must not have off it as soon as a window manager puts
// them on: full screen, maximised and rolled up are removed, a minimised window is mapped again.
class StateGuard : public QAbstractNativeEventFilter {
public:
    static StateGuard& instance() {
        static StateGuard guard;
        return guard;
    }
    void watch(xcb_window_t window) { watched_.insert(window); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        xcb_connection_t* c = connection();
        if (!c) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
            if (change->state == XCB_PROPERTY_NEW_VALUE && watched_.count(change->window) &&
                (change->atom == atom(c, "_NET_WM_STATE") || change->atom == atom(c, "WM_STATE")))
                undoForbiddenStates(c, change->window);
            break;
        }
        case XCB_MAP_NOTIFY: {
            // Back from minimise, the window is where the player was: it takes the focus again,
            // which no window manager gives a window that maps itself.
            const auto* map = static_cast<const xcb_map_notify_event_t*>(message);
            if (restoring_.erase(map->window))
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (widget->internalWinId() == map->window) windows::activate(*widget);
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            // A window manager may say a window is minimised before it unmaps it, and a map
            // asked for meanwhile does nothing: the window is minimised once it is unmapped.
            const auto* unmap = static_cast<const xcb_unmap_notify_event_t*>(message);
            if (watched_.count(unmap->window)) undoForbiddenStates(c, unmap->window);
            break;
        }
        default: break;
        }
        return false;
    }

private:
    StateGuard() { qGuiApp->installNativeEventFilter(this); }

    void undoForbiddenStates(xcb_connection_t* c, xcb_window_t window) {
        const xcb_atom_t wmState = atom(c, "_NET_WM_STATE");
        const auto reply = property(c, window, wmState, XCB_ATOM_ATOM, 32);
        if (!reply || reply->format != 32) return;
        const auto* states = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
        const xcb_window_t root = rootOf(c, window);
        for (const char* name : {"_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT",
                                 "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_SHADED"}) {
            const xcb_atom_t state = atom(c, name);
            if (std::find(states, states + count, state) == states + count) continue;
            xcb_client_message_event_t remove{};
            remove.response_type = XCB_CLIENT_MESSAGE;
            remove.format = 32;
            remove.window = window;
            remove.type = wmState;
            remove.data.data32[0] = 0;  // _NET_WM_STATE_REMOVE
            remove.data.data32[1] = state;
            remove.data.data32[3] = 1;  // from an application
            xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                           reinterpret_cast<const char*>(&remove));
        }
        // ICCCM: an iconified window asks to be normal again by being mapped. Iconified is what
        // the window manager's WM_STATE says (a window the game hid itself is withdrawn, not
        // iconified); a map while the window is still on the screen would do nothing.
        if (iconified(c, window)) {
            xcb_map_window(c, window);
            restoring_.insert(window);
        }
        xcb_flush(c);
    }

    static bool iconified(xcb_connection_t* c, xcb_window_t window) {
        const xcb_atom_t wmState = atom(c, "WM_STATE");
        const auto reply = property(c, window, wmState, wmState, 2);
        constexpr uint32_t iconicState = 3;
        if (!reply || reply->format != 32 || reply->value_len < 1) return false;
        if (*static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) != iconicState) return false;
        const Owned<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &std::free);
        return attributes && attributes->map_state != XCB_MAP_STATE_VIEWABLE;
    }

    std::set<xcb_window_t> watched_;
    std::set<xcb_window_t> restoring_;  // mapped again, not yet on the screen
};

}  // namespace

bool active() { return connection() != nullptr; }

QString windowManagerName() {
    xcb_connection_t* c = connection();
    if (!c) return {};
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto check = property(c, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 1);
    if (!check || check->format != 32 || check->value_len != 1) return {};
    const auto wm = *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
    const auto name = property(c, wm, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 64);
    if (!name || name->format != 8) return {};
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name.get())),
                             xcb_get_property_value_length(name.get()));
}

bool framesWindows() {
    xcb_connection_t* c = connection();
    if (!c) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    return supportedByWindowManager(c, root, atom(c, "_NET_FRAME_EXTENTS"));
}

std::optional<QMargins> framedExtents(WId window) {
    xcb_connection_t* c = connection();
    if (!c || !window) return std::nullopt;
    const Owned<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, xcb_window_t(window)), nullptr), &std::free);
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return std::nullopt;
    return frameExtents(c, xcb_window_t(window), atom(c, "_NET_FRAME_EXTENTS"));
}

bool activate(WId window) {
    xcb_connection_t* c = connection();
    if (!c || !window) return false;
    const xcb_window_t root = rootOf(c, xcb_window_t(window));
    const xcb_atom_t activeWindow = atom(c, "_NET_ACTIVE_WINDOW");
    if (!root || !supportedByWindowManager(c, root, activeWindow)) return false;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = xcb_window_t(window);
    request.type = activeWindow;
    request.data.data32[0] = 2;  // as a pager asks: on the player's behalf
    request.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(c);
    return true;
}

void setTitleOnlyHints(WId window, bool titleBar) {
    xcb_connection_t* c = connection();
    if (!c || !window) return;
    enum : uint32_t { functionsField = 1, decorationsField = 2, moveFunction = 4, closeFunction = 32 };
    enum : uint32_t { border = 2, title = 8 };
    // Close is a function too: a window manager that honours the hints (KWin) ignores every close
    // request, the taskbar's and Alt+F4, for a window without it. Where it draws the title bar it
    // would draw a close box for it as well, so it is left out there.
    const std::array<uint32_t, 5> hints{functionsField | decorationsField,
                                        titleBar ? moveFunction : moveFunction | closeFunction,
                                        titleBar ? border | title : 0u, 0, 0};
    const xcb_atom_t motif = atom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window), motif, motif, 32, hints.size(), hints.data());
    xcb_flush(c);
    StateGuard::instance().watch(xcb_window_t(window));
}

std::optional<QMargins> askFrameExtents(WId window) {
    xcb_connection_t* c = connection();
    if (!c || !window) return std::nullopt;
    const auto xid = xcb_window_t(window);
    const xcb_window_t root = rootOf(c, xid);
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!root || !supportedByWindowManager(c, root, request)) return std::nullopt;
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    if (auto known = frameExtents(c, xid, extents)) return known;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xid;
    message.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    // The answer is a property change on our window; Qt's event queue is not ours to drain, so
    // read the property until it is there.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1000) {
        if (auto answer = frameExtents(c, xid, extents)) return answer;
        QThread::msleep(5);
    }
    return std::nullopt;
}

}  // namespace windows::x11
