// The first-paint report.
#include "first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

namespace bench {
namespace {

class FirstPaint : public QObject {
public:
    using QObject::QObject;
    // The filter sees the event before the window does, so the time printed is when painting
    // starts, not when it ends; the base's false then lets the paint go ahead.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            timespec ts{};
            clock_gettime(CLOCK_REALTIME, &ts);
            std::printf("first_paint_ns %lld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
            // Fires only while the event loop runs; the flush also pushes out the first line if
            // stdout is buffered.
            QTimer::singleShot(500, [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("peak_rss_kb %ld\n", usage.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace

// The window, as parent, deletes the filter with itself.
void reportFirstPaint(QWidget& window) { window.installEventFilter(new FirstPaint(&window)); }

}  // namespace bench
