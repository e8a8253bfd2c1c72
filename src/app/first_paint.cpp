#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace app {
namespace {

// Watches every event for a window's paint, then hands `then` to the event loop: its turn comes
// after the painting has been flushed to the window system.
class FirstPaint : public QObject {
public:
    FirstPaint(std::function<void()> then, int latest) : then_(std::move(then)) {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(latest, this, [this] { run(); });
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Paint && target->isWidgetType() && static_cast<QWidget*>(target)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { run(); });
        }
        return false;
    }

private:
    void run() {
        if (!then_) return;
        QCoreApplication::instance()->removeEventFilter(this);
        std::exchange(then_, {})();
        deleteLater();
    }
    std::function<void()> then_;
};

}  // namespace

void afterFirstPaint(std::function<void()> then, int latest) {
    new FirstPaint(std::move(then), latest);  // owned by itself: it goes when it has run
}

}  // namespace app
