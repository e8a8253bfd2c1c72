// The game's wiring: window input reaches the rules, the windows follow the day, and the day's
// effects show on screen; played on virtual time.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <optional>

#include "app/game.h"
#include "day/geometry.h"
#include "day/names.h"
#include "day/wording.h"
#include "lib/qt_app.h"
#include "lib/virtual_time_game.h"
#include "windows/views/about_window.h"
#include "windows/controls/city_map.h"
#include "windows/views/help_viewer.h"
#include "windows/views/layout_builder.h"
#include "windows/views/main_window.h"
#include "windows/views/results_window.h"
#include "windows/views/widget_lookup.h"

namespace {

using day::Block;
using day::Button;
using day::El;
using day::WindowState;
using midend::WidgetId;

QString text(const QWidget& window, auto id) { return windows::widget(window, id).property("text").toString(); }
void click(QWidget& window, auto id) { windows::widget<QAbstractButton>(window, id).click(); }

QPoint centre(const day::Rect& r) { return {r.left + r.width / 2, r.top + r.height / 2}; }

// The game on virtual time, with scripted draws and a sound output that records.
class GameOnVirtualTime : public ::testing::Test, protected test::VirtualTimeGame {};

// A day with the shop on (9,10) and a first call at once for 3 pizzas on (3,5), then a call for
// 2 pizzas on (14,13) at 6:01.
class GameTest : public GameOnVirtualTime {
protected:
    static constexpr Block Home{9, 10}, Order{3, 5};

    void SetUp() override {
        game.start();
        ASSERT_TRUE(game.aboutWindow().isVisible());
        EXPECT_FALSE(game.mainWindow()) << "the main window is built by the first OK";
        click(game.aboutWindow(), Button::aboutOk);
        ASSERT_TRUE(game.mainWindow());
        ASSERT_TRUE(game.mainWindow()->isVisible());
        ASSERT_FALSE(game.aboutWindow().isVisible());
        draws.shopAt(Home).callAt(Order, 3).callAt({14, 13}, 2, test::LongWaitMs);
        click(mainWin(), Button::startPause);
        wait(0);
        ASSERT_EQ(game.day().board().size(), 1u);
    }

    void pressMap(QPoint p) { QTest::mouseClick(mainWin().map(), Qt::LeftButton, {}, p); }
    windows::MainWindow& mainWin() { return *game.mainWindow(); }
    QString mainText(El e) { return text(mainWin(), e); }
};

TEST_F(GameTest, PressOnABlockSendsTheCarAndTheShopMarkerCallsItHome) {
    click(mainWin(), Button::loadCar);
    pressMap(centre(day::blockRect(Order)));
    EXPECT_EQ(game.day().state().target, Order);
    wait(11 * 375);  // 6 blocks west, 5 south
    EXPECT_EQ(mainText(El::sales), "$30");
    EXPECT_EQ(windows::widget<QListWidget>(mainWin(), WidgetId::orderBoard).count(), 1) << "delivered order left the board";

    pressMap(centre(day::markerRect(Home)));
    EXPECT_EQ(game.day().state().target, Home);
    wait(11 * 375);
    EXPECT_EQ(mainText(El::carMessage), "Car at Crustopolis\n(9,10)");
    EXPECT_TRUE(windows::widget(mainWin(), Button::loadCar).isVisibleTo(&mainWin()));
}

// A ring the rules wait for holds the day, not the window: the new order shows while the phone
// rings, and the player's input waits, in order, until the ring has ended. The game runs on its
// real-time driver here, with the clock moved by the test.
TEST(GameHold, InputDuringARingWaitsForItsEnd) {
    test::VirtualTimeGame played;
    app::Game& game = played.game;
    played.draws.shopAt({9, 10}, 0).callAt({3, 5}, 3, test::LongWaitMs);
    played.sound.lengths[day::Clip::phone] = std::chrono::milliseconds(200);
    game.start();
    click(game.aboutWindow(), Button::aboutOk);
    windows::MainWindow& main = *game.mainWindow();
    click(main, Button::startPause);  // Start: the first call at once
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.day().orders().size() == 1; }));
    EXPECT_EQ(windows::widget<QListWidget>(main, WidgetId::orderBoard).count(), 1) << "the order shows while it rings";

    click(main, Button::startPause);  // Pause, during the ring
    click(main, Button::info);
    EXPECT_EQ(game.day().state().phase, day::DayPhase::running) << "input waits for the ring";
    EXPECT_EQ(game.day().windows().aboutWindow, WindowState::hidden);

    played.clock.advance(200);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.day().state().phase == day::DayPhase::paused; }));
    EXPECT_EQ(game.day().windows().aboutWindow, WindowState::modal) << "and then runs in order";
}

// A ring the server started late is still sounding when its length has passed: the day waits
// for its end as heard, but no more than half a second past its length if it never comes.
TEST(GameHold, ARingHeardLateHoldsTheDayToItsEndWithinAMargin) {
    for (const platform::Millis heardEnd : {260, 100'000}) {
        SCOPED_TRACE(heardEnd);
        test::VirtualTimeGame played;
        app::Game& game = played.game;
        played.draws.shopAt({9, 10}, 0).callAt({3, 5}, 3, test::LongWaitMs);
        played.sound.lengths[day::Clip::phone] = std::chrono::milliseconds(200);
        platform::Millis rang = -1;
        played.sound.onPlay = [&](day::Clip clip) {
            if (clip == day::Clip::phone) rang = played.clock.now();
        };
        played.sound.stillToHear = [&] {
            return std::chrono::milliseconds(std::max<platform::Millis>(rang + heardEnd - played.clock.now(), 0));
        };
        game.start();
        click(game.aboutWindow(), Button::aboutOk);
        windows::MainWindow& main = *game.mainWindow();
        click(main, Button::startPause);
        ASSERT_TRUE(QTest::qWaitFor([&] { return game.day().orders().size() == 1; }));
        click(main, Button::startPause);  // Pause, during the ring

        const platform::Millis letGo = std::min<platform::Millis>(heardEnd, 200 + 500);
        played.clock.advance(letGo - 1);
        QTest::qWait(2 * (letGo - 200) + 100);  // the driver's wake-ups, on the real clock
        EXPECT_EQ(game.day().state().phase, day::DayPhase::running) << "the end not yet heard";
        played.clock.advance(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return game.day().state().phase == day::DayPhase::paused; }));
    }
}

TEST_F(GameTest, InfoKeepsTheDayRunningBehindTheModalAboutWindow) {
    click(mainWin(), Button::info);
    ASSERT_TRUE(game.aboutWindow().isVisible());
    EXPECT_EQ(game.aboutWindow().windowModality(), Qt::WindowModal);
    EXPECT_EQ(game.aboutWindow().windowHandle()->transientParent(), mainWin().windowHandle());
    wait(3 * 2500);
    EXPECT_EQ(mainText(El::clock), "6:03");
    EXPECT_EQ(game.day().board().size(), 2u) << "calls come in behind it";

    click(mainWin(), Button::startPause);  // the main window takes no input meanwhile
    EXPECT_EQ(game.day().state().phase, day::DayPhase::running);

    click(game.aboutWindow(), Button::aboutOk);
    EXPECT_FALSE(game.aboutWindow().isVisible());
    click(mainWin(), Button::startPause);
    EXPECT_EQ(game.day().state().phase, day::DayPhase::paused);
}

TEST_F(GameTest, StopBefore7ShowsResultsWithoutHourlyProfitAndReturnGoesIdle) {
    wait(5 * 2500);
    click(mainWin(), Button::exitStop);
    windows::ResultsWindow* results = game.resultsWindow();
    ASSERT_TRUE(results);
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(results->windowModality(), Qt::WindowModal);
    EXPECT_EQ(results->windowHandle()->transientParent(), mainWin().windowHandle());
    ASSERT_TRUE(game.day().results());
    ASSERT_FALSE(game.day().results()->labels.empty());
    for (const auto& [label, caption] : game.day().results()->labels) {
        const std::string name(day::resultLabelName(label));
        const QWidget* shown = windows::element(*results, name);
        ASSERT_TRUE(shown) << name;
        EXPECT_EQ(shown->property("text").toString().toStdString(), day::englishText(caption)) << name;
    }
    EXPECT_FALSE(windows::widget(*results, WidgetId::hourlyProfit).isVisible());
    EXPECT_FALSE(windows::widget(*results, WidgetId::hourlyProfitCaption).isVisible());

    wait(10 * 2500);
    EXPECT_EQ(mainText(El::clock), "6:05") << "all timers are off behind the results";

    click(*results, WidgetId::resultsReturnButton);
    EXPECT_FALSE(game.resultsWindow());
    EXPECT_EQ(mainText(El::startPauseButton), "&Start");
    EXPECT_EQ(mainText(El::exitStopButton), "&Exit");
    EXPECT_EQ(mainWin().focusWidget(), mainWin().startPauseButton());
}

TEST_F(GameTest, DayEndingWhileAboutIsModalLeavesAboutModalAfterReturn) {
    click(mainWin(), Button::info);
    wait(300 * 2500);
    EXPECT_EQ(mainText(El::clock), "11:00");
    ASSERT_TRUE(game.resultsWindow());
    EXPECT_TRUE(game.resultsWindow()->isVisible());
    EXPECT_TRUE(game.aboutWindow().isVisible());

    // The results window's title-bar close acts as its Return.
    game.resultsWindow()->close();
    EXPECT_FALSE(game.resultsWindow());
    EXPECT_TRUE(game.aboutWindow().isVisible());
    EXPECT_EQ(game.aboutWindow().windowModality(), Qt::WindowModal);
    EXPECT_EQ(game.day().windows().aboutWindow, WindowState::modal);
    EXPECT_EQ(mainText(El::startPauseButton), "&Start");

    click(game.aboutWindow(), Button::aboutOk);
    EXPECT_FALSE(game.aboutWindow().isVisible());
    EXPECT_TRUE(mainWin().isVisible());
}

// A close request from the desktop presses the window's own way out, so no day is lost: OK on
// the About window shown by Info, Stop on the main window during a day (running or paused),
// Exit on it when idle; only the About window at start-up ends the program.
TEST_F(GameTest, CloseRequestsNeverLoseTheDay) {
    click(mainWin(), Button::info);
    EXPECT_FALSE(game.aboutWindow().close());
    EXPECT_FALSE(game.aboutWindow().isVisible());
    wait(2500);
    EXPECT_EQ(mainText(El::clock), "6:01") << "the day goes on";

    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        if (paused) {
            click(mainWin(), Button::startPause);  // Restart after the first day, then Pause
            click(mainWin(), Button::startPause);
            ASSERT_EQ(game.day().state().phase, day::DayPhase::paused);
        }
        EXPECT_FALSE(mainWin().close());
        ASSERT_TRUE(game.resultsWindow()) << "the day ends with its results";
        EXPECT_TRUE(mainWin().isVisible());
        EXPECT_FALSE(game.resultsWindow()->close());  // Return
        EXPECT_FALSE(game.resultsWindow());
    }

    QSignalSpy finished(&game, &app::Game::finished);
    EXPECT_FALSE(mainWin().close());  // idle: Exit
    EXPECT_EQ(finished.count(), 1);

    test::VirtualTimeGame atStart;
    QSignalSpy ended(&atStart.game, &app::Game::finished);
    atStart.game.start();
    atStart.game.aboutWindow().close();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(atStart.game.aboutWindow().isVisible());
}

// The classroom lock on the desktop: the About window without its web button, no Exit between
// days (so Alt+X and Tab reach none), and neither a close request nor Alt+F4's close on any
// window ends the game; Stop still ends a day.
TEST(GameInKiosk, NoWayOutThroughTheGame) {
    test::VirtualTimeGame kiosk;
    app::Game& game = kiosk.game;
    QSignalSpy ended(&game, &app::Game::finished);
    game.setKiosk(true);
    game.start();
    EXPECT_TRUE(windows::widget(game.aboutWindow(), Button::aboutWebSite).isHidden());
    EXPECT_FALSE(game.aboutWindow().close());
    EXPECT_TRUE(game.aboutWindow().isVisible()) << "closing the About window at start-up does nothing";

    click(game.aboutWindow(), Button::aboutOk);
    windows::MainWindow& main = *game.mainWindow();
    QWidget& exit = windows::widget(main, Button::exitStop);
    EXPECT_TRUE(exit.isHidden());
    QApplication::setActiveWindow(&main);
    QTest::keyClick(&main, Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(main.close());
    EXPECT_TRUE(main.isVisible());

    kiosk.draws.shopAt({9, 10}).callAt({3, 5}, 3, test::LongWaitMs);
    click(main, Button::startPause);
    kiosk.wait(0);
    EXPECT_FALSE(exit.isHidden()) << "Stop";
    EXPECT_FALSE(main.close());
    ASSERT_TRUE(game.resultsWindow()) << "the day ends with its results";
    EXPECT_FALSE(game.resultsWindow()->close());  // Return
    EXPECT_TRUE(exit.isHidden());
    EXPECT_FALSE(main.close());
    click(main, Button::info);
    EXPECT_FALSE(game.aboutWindow().close());
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(main.isVisible());
}

TEST_F(GameTest, F1OpensTheHelpFileInEveryWindow) {
    mainWin().activateWindow();
    QApplication::setActiveWindow(&mainWin());
    QTest::keyClick(&mainWin(), Qt::Key_F1);
    ASSERT_TRUE(game.helpViewer());
    ASSERT_TRUE(game.helpViewer()->isVisible());
    game.helpViewer()->hide();

    click(mainWin(), Button::exitStop);
    ASSERT_TRUE(game.resultsWindow());
    QApplication::setActiveWindow(game.resultsWindow());
    QTest::keyClick(game.resultsWindow(), Qt::Key_F1);
    EXPECT_TRUE(game.helpViewer()->isVisible());
    game.helpViewer()->hide();
}

// Ctrl+M mutes and unmutes from each of the game's windows; muted, the rules still play every
// clip (the output keeps its length, so the day keeps its pace).
TEST_F(GameTest, CtrlMTogglesMuteInEveryWindow) {
    const auto pressCtrlM = [&](QWidget& window) {
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    };
    pressCtrlM(mainWin());
    EXPECT_TRUE(sound.muted()) << "main window";
    int rings = 0;
    sound.onPlay = [&](day::Clip clip) { rings += clip == day::Clip::phone; };
    wait(2500);  // the second call rings while muted
    EXPECT_EQ(rings, 1);

    click(mainWin(), Button::info);
    pressCtrlM(game.aboutWindow());
    EXPECT_FALSE(sound.muted()) << "About window";
    // The on-line error's message box (the offscreen platform opens no web pages); the day goes
    // on ringing while it is open.
    std::optional<bool> mutedInBox, unmutedInBox;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        pressCtrlM(*box);
        mutedInBox = sound.muted();
        pressCtrlM(*box);
        unmutedInBox = !sound.muted();
        box->accept();
    });
    click(game.aboutWindow(), Button::aboutWebSite);
    ASSERT_TRUE(mutedInBox) << "no message box";
    EXPECT_TRUE(*mutedInBox) << "message box";
    EXPECT_TRUE(*unmutedInBox) << "message box, pressed again";
    click(game.aboutWindow(), Button::aboutOk);

    QApplication::setActiveWindow(&mainWin());
    QTest::keyClick(&mainWin(), Qt::Key_F1);
    ASSERT_TRUE(game.helpViewer());
    pressCtrlM(*game.helpViewer());
    EXPECT_TRUE(sound.muted()) << "help viewer";
    game.helpViewer()->hide();

    click(mainWin(), Button::exitStop);
    ASSERT_TRUE(game.resultsWindow());
    pressCtrlM(*game.resultsWindow());
    EXPECT_FALSE(sound.muted()) << "results window";
}

}  // namespace

namespace {

// A whole day by keyboard alone, as a child without a mouse plays it: key presses to the widget
// with the focus and Alt shortcuts to the window, on virtual time.
// The offscreen platform opens no web pages, so the About window's web-site button meets the
// on-line error. Its words are shown in the player's language; the address stays as it is.
TEST_F(GameOnVirtualTime, TheOnLineErrorSpeaksThePlayersLanguageAndKeepsTheAddress) {
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/crustopolis_de")));
    QCoreApplication::installTranslator(&german);
    game.start();
    QString title, message;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        title = box->windowTitle();
        message = box->text();
        box->accept();
    });
    click(game.aboutWindow(), Button::aboutWebSite);
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(title, "Fehler beim Verbinden");
    EXPECT_TRUE(message.startsWith("Die Verbindung mit dem Internet hat nicht geklappt.")) << message.toStdString();
    EXPECT_TRUE(message.endsWith(":\n\nhttps://www.brightwick.example/logic.htm")) << message.toStdString();
}

// The results window goes with its game, whether it is open or was just closed by Return: a
// window left behind and deleted later took with it the next message box parented to it.
TEST(GameEnds, TakesItsResultsWindowWithIt) {
    test::qtApp();
    const auto resultsWindows = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<windows::ResultsWindow*>(w) != nullptr;
        return n;
    };
    for (const bool returned : {false, true}) {
        {
            test::VirtualTimeGame played;
            app::Game& game = played.game;
            game.start();
            click(game.aboutWindow(), Button::aboutOk);
            click(*game.mainWindow(), Button::startPause);
            click(*game.mainWindow(), Button::exitStop);
            ASSERT_TRUE(game.resultsWindow());
            if (returned) click(*game.resultsWindow(), WidgetId::resultsReturnButton);
        }
        EXPECT_EQ(resultsWindows(), 0) << (returned ? "after Return" : "while open");
    }
}

class KeyboardDayTest : public GameOnVirtualTime {
protected:
    void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        ASSERT_TRUE(target);
        QTest::keyClick(target, k, mods);
    }
    // An Alt shortcut presses its button after the button's short press animation.
    void altKey(Qt::Key k, const std::function<bool()>& done) {
        QTest::keyClick(QApplication::activeWindow(), k, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor(done));
    }
    void tabTo(auto id) {
        const QWidget& stop = windows::widget(*game.mainWindow(), id);
        for (int i = 0; i < 12 && !stop.hasFocus(); ++i) key(Qt::Key_Tab);
        ASSERT_TRUE(stop.hasFocus()) << stop.objectName().toStdString();
    }
};

TEST_F(KeyboardDayTest, StartBakeLoadDeliverAndStopWithKeysOnly) {
    game.start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game.aboutWindow()));
    key(Qt::Key_Return);  // OK
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.mainWindow() && game.mainWindow()->isActiveWindow(); }));
    EXPECT_TRUE(game.mainWindow()->map()->hasFocus()) << "the map is the first stop";

    draws.shopAt({9, 10}).callAt({3, 5}, 3);
    altKey(Qt::Key_S, [&] { return game.day().state().phase == day::DayPhase::running; });
    wait(0);
    ASSERT_EQ(game.day().state().orderAt({3, 5}), 3);

    tabTo(day::Spinner::ovenCount);
    for (int i = 0; i < 4; ++i) key(Qt::Key_Up);
    key(Qt::Key_Down);
    EXPECT_EQ(game.day().state().ovenCount, 3) << "one step per key press";
    tabTo(Button::bake);
    key(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.day().state().bakeTicksLeft == 10; }));
    wait(11 * 2500);
    EXPECT_EQ(game.day().state().pizzasReady, 11);

    tabTo(Button::loadCar);
    key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game.day().state().carPizzas == 10; }));
    tabTo(WidgetId::cityMap);
    key(Qt::Key_N);
    EXPECT_EQ(game.mainWindow()->map()->cursorBlock(), (Block{3, 5}));
    key(Qt::Key_Return);
    wait(11 * 375);  // 6 blocks west, 5 south
    EXPECT_EQ(game.day().state().onTimePizzas, 3);
    EXPECT_EQ(game.mainWindow()->lastAnnouncement(), "Delivered 3 pizzas on time");

    altKey(Qt::Key_S, [&] { return game.resultsWindow() && game.resultsWindow()->isActiveWindow(); });  // Stop
    EXPECT_EQ(text(*game.resultsWindow(), WidgetId::onTimeCount), " 3 On-Time Deliveries");
    EXPECT_TRUE(windows::widget(*game.resultsWindow(), WidgetId::resultsReturnButton).hasFocus());
    key(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !game.resultsWindow(); }));
    EXPECT_FALSE(game.day().state().dayInProgress());
}

}  // namespace
