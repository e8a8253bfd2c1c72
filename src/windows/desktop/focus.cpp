// On X11 the window manager is asked as a pager would ask; where none runs, QWidget::activateWindow
// sets the X input focus itself, and on Wayland it asks the compositor, with an activation token
// where it has one.
#include "windows/desktop/focus.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "windows/desktop/x11_frame.h"

namespace windows {

namespace {

// The visible modal window that blocks `window`: one modal to the whole program, or one modal to
// a window that is `window` or owned by it.
QWindow* blockerOf(const QWindow* window) {
    for (QWindow* modal : QGuiApplication::topLevelWindows()) {
        if (modal == window || !modal->isVisible() || modal->modality() == Qt::NonModal) continue;
        if (modal->modality() == Qt::ApplicationModal) return modal;
        for (const QWindow* owner = modal->transientParent(); owner; owner = owner->transientParent())
            if (owner == window) return modal;
    }
    return nullptr;
}

QWidget* widgetOf(QWindow* window) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->windowHandle() == window) return widget;
    return nullptr;
}

void bringForward(QWidget& window) {
    window.show();  // a compositor may have minimised it without our knowing
    window.raise();
    if (!x11::activate(window.winId())) window.activateWindow();
}

class FocusReturner : public QObject {
public:
    explicit FocusReturner(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->spontaneous()) return false;
        if (event->type() == QEvent::Show) {
            QWidget* active = QApplication::activeWindow();
            previous_ = active != &window_ ? active : nullptr;
        } else if (event->type() == QEvent::Hide && previous_) {
            // Once the hide has reached the window system, so that this one is not chosen again.
            QTimer::singleShot(0, qApp, [previous = previous_] {
                if (previous && previous->isVisible()) activate(*previous);
            });
        }
        return false;
    }

private:
    QWidget& window_;
    QPointer<QWidget> previous_;
};

}  // namespace

void activate(QWidget& window) {
    QWidget* blocker = window.windowHandle() ? widgetOf(blockerOf(window.windowHandle())) : nullptr;
    bringForward(blocker ? *blocker : window);
}

void giveFocusBackWhenHidden(QWidget& window) { new FocusReturner(window); }

void passFocusToModalWindows() {
    static bool passing = false;
    if (passing) return;
    passing = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* focused) {
        if (!focused) return;
        if (QWidget* blocker = widgetOf(blockerOf(focused)))
            QTimer::singleShot(0, blocker, [blocker] { bringForward(*blocker); });
    });
}

}  // namespace windows
