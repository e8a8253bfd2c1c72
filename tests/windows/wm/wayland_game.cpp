// The game on a Wayland compositor: it starts, a day runs, and full-screen, maximise and
// minimise requests on its windows leave it running with every window at its fixed size.
// Run by weston_game.sh inside a headless weston; a compositor that ends the connection ends
// this program with it, which fails the test.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include "app/game.h"
#include "lib/virtual_time_game.h"
#include "windows/views/about_window.h"
#include "windows/views/main_window.h"
#include "windows/views/results_window.h"
#include "windows/views/widget_lookup.h"

namespace {

using day::Button;

void click(QWidget& window, auto id) { windows::widget<QAbstractButton>(window, id).click(); }

// Notes the sizes a window passes through.
class SizeLog : public QObject {
public:
    explicit SizeLog(QWidget& window) : window_(window) { window.installEventFilter(this); }
    bool grew = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize && window_.size() != window_.minimumSize()) grew = true;
        return false;
    }

private:
    QWidget& window_;
};

// Asks for each state as a title bar's button or a compositor's key would. Full screen and
// maximise come back from the compositor with its size, which the window takes for that moment
// (so the compositor does not end the connection); then it is back to normal at its own size.
void expectFixedThroughStateRequests(QWidget& window) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 10000));
    const QSize size = window.size();
    for (Qt::WindowState state : {Qt::WindowFullScreen, Qt::WindowMaximized, Qt::WindowMinimized}) {
        SCOPED_TRACE(state);
        SizeLog log(window);
        window.windowHandle()->setWindowState(state);
        const bool answered = state == Qt::WindowMinimized;  // xdg-shell has no answer to it
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return (answered || log.grew) && window.windowState() == Qt::WindowNoState && window.size() == size; },
            10000))
            << "state " << int(window.windowState()) << ", size " << window.width() << "x" << window.height();
    }
}

TEST(WaylandGame, RunsADayAndKeepsItsWindowsThroughStateRequests) {
    ASSERT_TRUE(QGuiApplication::platformName().startsWith("wayland")) << "run it under a Wayland compositor";
    test::VirtualTimeGame played;  // no draws asked for: an even spread of calls
    app::Game& game = played.game;
    game.start();
    expectFixedThroughStateRequests(game.aboutWindow());

    click(game.aboutWindow(), Button::aboutOk);
    ASSERT_TRUE(game.mainWindow());
    windows::MainWindow& main = *game.mainWindow();
    click(main, Button::startPause);
    played.wait(10 * 2500);
    EXPECT_EQ(windows::widget(main, day::El::clock).property("text").toString(), "6:10");
    expectFixedThroughStateRequests(main);

    click(main, Button::info);
    expectFixedThroughStateRequests(game.aboutWindow());
    click(game.aboutWindow(), Button::aboutOk);

    click(main, Button::exitStop);  // Stop
    ASSERT_TRUE(game.resultsWindow());
    expectFixedThroughStateRequests(*game.resultsWindow());
    click(*game.resultsWindow(), midend::WidgetId::resultsReturnButton);
    EXPECT_FALSE(game.resultsWindow());
    played.wait(2500);
    EXPECT_EQ(game.day().state().phase, day::DayPhase::idle);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
