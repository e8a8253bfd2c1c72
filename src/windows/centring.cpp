// Centring uses the frame margins of the window manager. They are only known once a window of
// ours has been mapped, so the margins of our shown windows are remembered for the next ones;
// without a window manager (offscreen, bare Xvfb) the frame is empty.
#include "centring.h"

#include <QApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace windows {

namespace {

int halfRoundedToEven(int difference) {
    const int floorHalf = difference >= 0 ? difference / 2 : -((-difference + 1) / 2);
    if (difference % 2 == 0) return floorHalf;
    return floorHalf % 2 == 0 ? floorHalf : floorHalf + 1;
}

QMargins lastFrameMargins;

}  // namespace

QPoint centredPosition(QSize screen, QSize outer) {
    return {halfRoundedToEven(screen.width() - outer.width()),
            halfRoundedToEven(screen.height() - outer.height())};
}

void setFixedWindowFrame(QWidget& window, int clientWidth, int clientHeight) {
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window.setFixedSize(clientWidth, clientHeight);
}

void centreOnScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    window.winId();  // creates the native window, whose frame margins may then be known
    noteFrameMargins(window);
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other->isVisible()) noteFrameMargins(*other);
    const QMargins frame = lastFrameMargins;
    const QSize outer = window.size().grownBy(frame);
    const QRect whole = screen->geometry();
    // QWidget::move places a top-level window by its outer frame.
    window.move(whole.topLeft() + centredPosition(whole.size(), outer));
}

void noteFrameMargins(const QWidget& window) {
    if (const QWindow* handle = window.windowHandle(); handle && !handle->frameMargins().isNull())
        lastFrameMargins = handle->frameMargins();
}

}  // namespace windows
