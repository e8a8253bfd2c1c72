// What waits for the first window's first paint runs once, after that paint, or after its latest
// moment where no window paints.
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/first_paint.h"
#include "lib/qt_app.h"

namespace {

// Counts a window's paints, and notes how many there had been when the work ran.
class CountedWindow : public QWidget {
public:
    int paints = 0;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return QWidget::event(e);
    }
};

TEST(FirstPaint, RunsOnceRightAfterTheFirstWindowHasPainted) {
    test::qtApp();
    int runs = 0, paintsBefore = -1;
    CountedWindow window;
    window.resize(200, 100);
    app::afterFirstPaint([&] {
        ++runs;
        paintsBefore = window.paints;
    }, 60000);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 0) << "ran before any window painted";
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 5000));
    EXPECT_EQ(paintsBefore, 1);
    window.update();
    QTest::qWait(50);
    auto* second = new CountedWindow;
    second->show();
    QTest::qWait(50);
    delete second;
    EXPECT_EQ(runs, 1) << "ran again on a later paint";
}

TEST(FirstPaint, RunsAtItsLatestWhereNoWindowPaints) {
    test::qtApp();
    int runs = 0;
    QElapsedTimer waited;
    waited.start();
    app::afterFirstPaint([&] { ++runs; }, 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 5000));
    EXPECT_GE(waited.elapsed(), 100);
    QTest::qWait(150);
    EXPECT_EQ(runs, 1);
}

}  // namespace
