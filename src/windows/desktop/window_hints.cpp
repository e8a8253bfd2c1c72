// The hints are written from the window's Show event, which Qt sends before it maps the native
// window, so the window manager reads them before it decorates and places the window.
#include "windows/desktop/window_hints.h"

#include <QEvent>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>

#include "windows/desktop/own_title_bar.h"
#include "windows/desktop/x11_frame.h"

namespace windows {

namespace {

class FrameKeeper : public QObject {
public:
    explicit FrameKeeper(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(QStringLiteral("frameKeeper"));
        window.installEventFilter(this);
    }

    static FrameKeeper& of(QWidget& window) {
        if (auto* keeper = window.findChild<FrameKeeper*>(QStringLiteral("frameKeeper"), Qt::FindDirectChildrenOnly))
            return *keeper;
        return *new FrameKeeper(window);
    }

    bool titleOnly = false;
    bool keepPlace = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) return false;
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            if (keepPlace && lastPlace_) window_.move(*lastPlace_);
            if (titleOnly) x11::setTitleOnlyHints(window_.winId(), !drawsOwnTitleBar());
        } else if (event->type() == QEvent::Hide && !event->spontaneous() && keepPlace) {
            lastPlace_ = window_.frameGeometry().topLeft();
        } else if (event->type() == QEvent::WindowStateChange && titleOnly && !x11::active()) {
            // Elsewhere (Wayland) the compositor's answer comes to us as a window state; a
            // fixed window has no such state, so it goes straight back to normal.
            constexpr Qt::WindowStates forbidden = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
            if (window_.windowState() & forbidden)
                QTimer::singleShot(0, &window_, [w = &window_] { w->setWindowState(Qt::WindowNoState); });
        } else if (event->type() == QEvent::Resize && titleOnly && !x11::active() &&
                   window_.windowState() == Qt::WindowNoState && window_.size() != window_.minimumSize()) {
            // Back to normal, the window takes its own size again (see own_title_bar.cpp).
            QTimer::singleShot(0, &window_, [w = &window_] {
                if (w->windowState() == Qt::WindowNoState) w->resize(w->minimumSize());
            });
        }
        return false;
    }

private:
    QWidget& window_;
    std::optional<QPoint> lastPlace_;
};

}  // namespace

void keepTitleOnlyFrame(QWidget& window) {
    FrameKeeper::of(window).titleOnly = true;
    // Where the native window exists already, say it now too.
    if (window.testAttribute(Qt::WA_WState_Created)) x11::setTitleOnlyHints(window.winId(), !drawsOwnTitleBar());
}

void setOwner(QWidget& window, QWidget* owner) {
    const Qt::WindowFlags kind = owner ? Qt::Dialog : Qt::Window;
    if ((window.windowFlags() & Qt::WindowType_Mask) != kind)
        window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | kind);
    window.winId();
    if (QWindow* handle = window.windowHandle())
        handle->setTransientParent(owner ? owner->window()->windowHandle() : nullptr);
}

void keepPlaceWhenHidden(QWidget& window) { FrameKeeper::of(window).keepPlace = true; }

}  // namespace windows
