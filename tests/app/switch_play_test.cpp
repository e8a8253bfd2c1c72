// A whole day with two keys, Tab and Space, as a child with two switches plays it: every key goes
// to the widget that has the focus, as a keyboard sends it, and nothing else is touched.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include "app/game.h"
#include "day/geometry.h"
#include "lib/virtual_time_game.h"
#include "windows/controls/city_map.h"
#include "windows/views/about_window.h"
#include "windows/views/main_window.h"
#include "windows/views/results_window.h"
#include "windows/views/widget_lookup.h"

namespace {

using day::Button;
using day::Spinner;

class SwitchPlay : public ::testing::Test, protected test::VirtualTimeGame {
protected:
    static void press(Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << "a key needs a focused widget";
        QTest::keyClick(focus, key);
    }
    // Tab until `target` has the focus; the presses it took (a switch player counts them too).
    int tabTo(const QWidget& target) {
        for (int presses = 0; presses <= 20; ++presses) {
            if (QApplication::focusWidget() == &target) return presses;
            press(Qt::Key_Tab);
        }
        ADD_FAILURE() << "Tab never reached " << target.objectName().toStdString();
        return -1;
    }
    // The window is the active one and a widget of it has the focus (the window system's
    // activation reaches the widgets a moment after the window's).
    static bool active(QWidget* window) {
        return window && QTest::qWaitFor([window] {
                   return QApplication::activeWindow() == window && QApplication::focusWidget();
               });
    }
    QWidget& on(auto id) { return windows::widget(*game.mainWindow(), id); }
};

TEST_F(SwitchPlay, AWholeDayWithTabAndSpaceAloneDelivers) {
    draws.shopAt({9, 10}).callAt({3, 5}, 3, test::LongWaitMs);
    game.start();
    ASSERT_TRUE(active(&game.aboutWindow()));
    press(Qt::Key_Space);  // the About window's OK holds the focus
    ASSERT_TRUE(active(game.mainWindow()));

    EXPECT_LE(tabTo(on(Button::startPause)), 2) << "Start is two presses from the map";
    press(Qt::Key_Space);
    wait(0);  // the first call, at once
    ASSERT_EQ(game.day().orders().size(), 1u);

    // Bake three: Space on the oven's count steps it.
    tabTo(on(Spinner::ovenCount));
    for (int i = 0; i < 3; ++i) press(Qt::Key_Space);
    EXPECT_EQ(game.day().state().ovenCount, 3);
    tabTo(on(Button::bake));
    press(Qt::Key_Space);
    EXPECT_TRUE(game.day().state().baking);

    tabTo(on(Button::loadCar));
    press(Qt::Key_Space);
    EXPECT_EQ(game.day().state().carPizzas, 8);

    // The next-order button puts the map's cursor on the order; Tab goes on to the map, whose
    // Space sends the car there.
    tabTo(*game.mainWindow()->nextOrderButton());
    press(Qt::Key_Space);
    EXPECT_EQ(game.mainWindow()->map()->cursorBlock(), (day::Block{3, 5}));
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), game.mainWindow()->map());
    press(Qt::Key_Space);
    wait(11 * 375);  // six blocks west, five south
    EXPECT_EQ(game.day().state().onTimePizzas, 3);
    EXPECT_EQ(game.mainWindow()->lastAnnouncement(), "Delivered 3 pizzas on time");

    // Home again with Return, then Stop, the results' Return, and Exit.
    tabTo(on(Button::returnHome));
    press(Qt::Key_Space);
    wait(11 * 375);
    EXPECT_EQ(game.day().state().carAt, (day::Block{9, 10}));
    tabTo(on(Button::exitStop));
    press(Qt::Key_Space);
    ASSERT_TRUE(game.resultsWindow());
    ASSERT_TRUE(active(game.resultsWindow()));
    press(Qt::Key_Space);  // Return to Crustopolis holds the focus
    EXPECT_FALSE(game.resultsWindow());
    EXPECT_EQ(game.day().state().phase, day::DayPhase::idle);
    ASSERT_TRUE(active(game.mainWindow()));
    tabTo(on(Button::exitStop));
    bool finished = false;
    QObject::connect(&game, &app::Game::finished, [&] { finished = true; });
    press(Qt::Key_Space);
    EXPECT_TRUE(finished);
}

}  // namespace
