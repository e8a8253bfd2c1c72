// The bar asks the compositor to move the window when pressed; it offers no double-click, menu
// or button, so nothing can ask for maximise, full screen or minimise.
#include "windows/desktop/own_title_bar.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

#include "windows/text/fonts.h"
#include "windows/desktop/x11_frame.h"

namespace windows {

namespace {

constexpr int barHeight = 24;

class TitleBar : public QWidget {
public:
    explicit TitleBar(QWidget& window) : QWidget(&window) {
        setObjectName(QStringLiteral("ownTitleBar"));
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
        setFont(layoutFont(QStringLiteral("Arial"), 9, true, false));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const bool active = window()->isActiveWindow();
        p.fillRect(rect(), active ? QColor(0x2B, 0x4C, 0x8C) : QColor(0x80, 0x80, 0x80));
        p.setPen(Qt::white);
        p.drawText(rect().adjusted(8, 0, -8, 0), Qt::AlignCenter, window()->windowTitle());
    }
    bool event(QEvent* event) override {
        // The window passes its activation on to its children.
        if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) update();
        return QWidget::event(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && window()->windowHandle())
            window()->windowHandle()->startSystemMove();
    }
};

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace

// sway names its socket to every program it starts.
bool compositorTiles() { return onWayland() && qEnvironmentVariableIsSet("SWAYSOCK"); }

bool drawsOwnTitleBar() {
    if (onWayland()) return true;
    // These keep buttons in a title bar they draw whatever the hints say: openbox minimise,
    // maximise and close, xfwm4 roll-up, icewm its window menu. Asked for no decorations, they
    // draw none (xfwm4 knows no border without a title bar). KWin would draw a close box for a
    // window that can be closed, and ignores every close request for one that cannot.
    static const bool stubborn = [] {
        const QString wm = x11::windowManagerName().toLower();
        return wm.startsWith(QLatin1String("openbox")) || wm.startsWith(QLatin1String("xfwm4")) ||
               wm.startsWith(QLatin1String("icewm")) || wm.startsWith(QLatin1String("kwin"));
    }();
    return stubborn;
}

void addOwnTitleBar(QWidget& window) {
    if (!drawsOwnTitleBar()) return;
    if (onWayland()) window.setWindowFlag(Qt::FramelessWindowHint);
    const QList<QWidget*> children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) child->move(child->pos() + QPoint(0, barHeight));
    window.setFixedSize(window.width(), window.height() + barHeight);
    // No upper bound for the compositor: a compositor that maximises a window on its own (weston's
    // Super+Shift+M) ends a client whose surface then keeps another size. The window grows for
    // that moment and goes straight back to normal at its own size (see window_hints.cpp). A
    // tiling compositor, which floats only windows of one fixed size, keeps the bound.
    if (onWayland() && !compositorTiles()) window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto* bar = new TitleBar(window);
    bar->setGeometry(0, 0, window.width(), barHeight);
    bar->raise();
}

void setListedTitle(QWidget& window, const QString& title) {
    if (!drawsOwnTitleBar()) return;
    window.winId();
    // The native window's title only: the bar paints the widget's own, the layout's caption.
    if (QWindow* handle = window.windowHandle()) handle->setTitle(title);
}

}  // namespace windows
