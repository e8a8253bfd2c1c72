// Centring uses the frame the window manager puts round the window. A frame seen round one of
// our windows is the best guess for the next of its kind; before any has been seen, the window
// manager is asked (on X11). Some window managers answer that request wrongly, so once the
// window is framed on screen its real frame is checked and, where it differs, the window is
// centred again at once. Without a window manager (offscreen, bare Xvfb) the frame is empty.
// Frames are kept as the window manager states them, in device pixels.
#include "windows/desktop/centring.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

#include "windows/desktop/own_title_bar.h"
#include "windows/desktop/window_hints.h"
#include "windows/desktop/x11_frame.h"

namespace windows {

namespace {

int halfRoundedToEven(int difference) {
    const int floorHalf = difference >= 0 ? difference / 2 : -((-difference + 1) / 2);
    if (difference % 2 == 0) return floorHalf;
    return floorHalf % 2 == 0 ? floorHalf : floorHalf + 1;
}

// The frames seen so far, by kind of window (window managers frame dialogs differently).
std::map<Qt::WindowType, QMargins>& seenFrames() {
    static std::map<Qt::WindowType, QMargins> frames;
    return frames;
}
// The last frame seen, and whether the window manager's answer to the frame request has proved
// wrong: then the last frame seen is the better guess.
std::optional<QMargins> lastSeenFrame;
bool answersWrongly = false;

Qt::WindowType kindOf(const QWidget& window) { return window.windowType(); }

// The logical coordinate whose device pixel (Qt rounds it) is nearest to `exact`; between two as
// near, the one at `rounded`, the device pixel that the half-pixel rule chose.
int logicalNear(qreal exact, int rounded, qreal ratio) {
    const int below = int(std::floor(exact / ratio));
    const auto miss = [&](int logical) {
        const int device = qRound(logical * ratio);
        return std::pair(std::abs(device - exact), device != rounded);
    };
    return miss(below + 1) < miss(below) ? below + 1 : below;
}

// The frame is in the window system's device pixels; at a scale of 1.5 or 2 a logical pixel is
// more than one of them. The sums are made in device pixels and only the result is scaled back.
void placeCentred(QWidget& window, QMargins frame) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect whole = screen->geometry();
    const qreal ratio = window.devicePixelRatioF();
    const auto device = [ratio](QSize logical) { return (QSizeF(logical) * ratio).toSize(); };
    const QSize outer = device(window.size()).grownBy(frame);
    const QPoint inside(frame.left(), frame.top());
    const QSize room = device(whole.size()) - outer;
    const QPointF exact = QPointF(room.width(), room.height()) / 2 + inside;
    const QPoint rounded = centredPosition(device(whole.size()), outer) + inside;
    const QPoint client(logicalNear(exact.x(), rounded.x(), ratio), logicalNear(exact.y(), rounded.y(), ratio));
    // QWidget::move goes by the frame Qt knows of, which is none before the first mapping; the
    // window manager keeps the client where we put it and builds the frame round it.
    window.move(whole.topLeft() + client - (window.geometry().topLeft() - window.pos()));
}

// Waits, after the window is shown, until the window manager has framed it, then centres it
// again if the frame is not the one it was centred for. Deletes itself when done.
class FrameCheck : public QObject {
public:
    FrameCheck(QWidget& window, QMargins expected, bool answered)
        : QObject(&window), window_(window), expected_(expected), answered_(answered) {
        window.installEventFilter(this);
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &FrameCheck::check);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && !timer_.isActive()) {
            waited_.start();
            timer_.start();
        }
        return false;
    }

private:
    void check() {
        const auto frame = x11::framedExtents(window_.winId());
        if (!frame && waited_.elapsed() < 3000) return;
        timer_.stop();
        if (frame) {
            seenFrames()[kindOf(window_)] = *frame;
            lastSeenFrame = *frame;
            if (*frame != expected_) {
                answersWrongly = answersWrongly || answered_;
                placeCentred(window_, *frame);
            }
        }
        deleteLater();
    }

    QWidget& window_;
    QMargins expected_;
    bool answered_;  // whether the expected frame was the window manager's answer
    QTimer timer_;
    QElapsedTimer waited_;
};

}  // namespace

QPoint centredPosition(QSize screen, QSize outer) {
    return {halfRoundedToEven(screen.width() - outer.width()),
            halfRoundedToEven(screen.height() - outer.height())};
}

void setFixedWindowFrame(QWidget& window, int clientWidth, int clientHeight) {
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(clientWidth, clientHeight);
    keepTitleOnlyFrame(window);
}

void centreOnScreen(QWidget& window) {
    // The frame depends on the hints, so they are stated before the frame is asked for: on the
    // native window, made first. (Until then only Qt's own hints are there, whose decorations,
    // unflagged, read as none to mutter and metacity: they answered with no frame, and the
    // window, framed after all, moved by half its title bar once it was on the screen.)
    const WId id = window.winId();
    keepTitleOnlyFrame(window);
    QMargins frame;
    bool answered = false;
    if (const auto seen = seenFrames().find(kindOf(window)); seen != seenFrames().end()) {
        frame = seen->second;
    } else if (answersWrongly && lastSeenFrame) {
        frame = *lastSeenFrame;
    } else if (drawsOwnTitleBar()) {
        // Asked for no decorations, the window has no frame; xfwm4 and icewm answer the request
        // with the frame of a decorated window all the same.
    } else if (const auto answer = x11::askFrameExtents(id)) {
        frame = *answer;
        answered = true;
    }
    placeCentred(window, frame);
    if (x11::framesWindows()) new FrameCheck(window, frame, answered);
}

}  // namespace windows
