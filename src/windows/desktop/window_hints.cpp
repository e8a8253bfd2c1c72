// The hints are written from the window's Show event, which Qt sends before it maps the native
// window, so the window manager reads them before it decorates and places the window.
#include "windows/desktop/window_hints.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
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
            answerState();
        } else if (event->type() == QEvent::Resize && titleOnly && !x11::active()) {
            centreContent();
            // Back to normal, the window takes its own size again (see own_title_bar.cpp).
            if (window_.windowState() == Qt::WindowNoState && window_.size() != window_.minimumSize())
                QTimer::singleShot(0, &window_, [w = &window_] {
                    if (w->windowState() == Qt::WindowNoState) w->resize(w->minimumSize());
                });
        }
        return false;
    }

private:
    // Elsewhere (Wayland) the compositor's answer comes to us as a window state; a fixed window
    // has no such state, so it goes straight back to normal. A kiosk compositor (cage) puts it
    // straight back on, and would for ever: put on again after a fifth refusal within a second,
    // a state is accepted, for good.
    void answerState() {
        constexpr Qt::WindowStates forbidden = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
        if (insisted_ || refusing_ || !(window_.windowState() & forbidden)) return;
        if (!refusals_.isValid() || refusals_.elapsed() > 1000) {
            refusals_.start();
            refused_ = 0;
        }
        if (++refused_ > 5) {
            insisted_ = true;
            return;
        }
        // Once: a configure brings the state more than once (with and without activation).
        refusing_ = true;
        QTimer::singleShot(0, this, [this] {
            refusing_ = false;
            window_.setWindowState(Qt::WindowNoState);
        });
    }

    // Larger than its own size (a state the compositor insists on), the window keeps what it
    // shows at its own size, in the middle.
    void centreContent() {
        const QSize room = window_.size() - window_.minimumSize();
        const QPoint offset(std::max(room.width(), 0) / 2, std::max(room.height(), 0) / 2);
        if (offset == contentOffset_) return;
        for (QWidget* child : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->move(child->pos() + offset - contentOffset_);
        contentOffset_ = offset;
    }

    QWidget& window_;
    QElapsedTimer refusals_;  // since the first of the latest refusals
    int refused_ = 0;
    bool refusing_ = false;
    bool insisted_ = false;
    QPoint contentOffset_;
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
