// The windows on a real day: what sync shows, where Tab goes, which access keys press which
// button, and the signals the windows send for the player's input.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <cmath>
#include <vector>

#include "midend/map_cursor.h"
#include "day/geometry.h"
#include "lib/headless_day.h"
#include "lib/qt_app.h"
#include "lib/window_wiring.h"
#include "windows/text/captions.h"
#include "windows/views/about_window.h"
#include "windows/controls/city_map.h"
#include "windows/controls/focus_ring.h"
#include "windows/views/main_window.h"
#include "windows/views/results_window.h"
#include "windows/views/widget_lookup.h"

namespace {

using day::Button;
using day::El;
using day::Spinner;
using midend::WidgetId;

void showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

QString focusName() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// The objectName a widget is known by to screen readers and desktop tests.
QString nameOf(const QWidget& window, auto id) { return windows::widget(window, id).objectName(); }

// The main window on the day's rules, loaded by the About window's OK and shown.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::qtApp();
        QObject::connect(&window, &windows::MainWindow::clicked, [this](Button b) { clicks.push_back(b); });
        test::wire(window, game);
        game.click(Button::aboutOk);
        test::sync(window, game);
        showActive(window);
    }

    // Starts a day with the shop on (9,10) and a first call for 3 pizzas on (3,5).
    void startDay() {
        game.startDay({9, 10}, {3, 5}, 3);
        test::sync(window, game);
    }

    // Tab pressed `count` times; the names of the elements that got the focus.
    std::vector<QString> tabs(int count) {
        std::vector<QString> seen;
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen.push_back(focusName());
        }
        return seen;
    }

    // Alt with a letter, then the clicks it caused once the button's animation has run.
    QWidget& at(auto id) { return windows::widget(window, id); }
    std::vector<QString> names(std::initializer_list<const QWidget*> widgets) {
        std::vector<QString> list;
        for (const QWidget* w : widgets) list.push_back(w->objectName());
        return list;
    }

    std::vector<Button> altKey(Qt::Key key) {
        clicks.clear();
        QTest::keyClick(&window, key, Qt::AltModifier);
        QTest::qWait(250);
        return clicks;
    }

    QListWidget& board() { return windows::widget<QListWidget>(window, WidgetId::orderBoard); }

    QApplication& app = test::qtApp();  // before any widget member
    test::HeadlessDay game;
    windows::MainWindow window;
    std::vector<Button> clicks;
};

// Switch play: with Tab alone a child reaches every button. Before a day the oven and the car
// are out of reach, so Tab goes from the map and the board to the four buttons, left to right,
// and the unseen next-order button, then round to the map.
TEST_F(MainWindowTest, BeforeAnyDayTabReachesTheMapTheBoardEveryButtonAndNextOrder) {
    EXPECT_TRUE(at(WidgetId::cityMap).hasFocus()) << "the first tab stop has the focus when the window shows";
    QWidget *map = &at(WidgetId::cityMap), *board = &at(WidgetId::orderBoard);
    QWidget* next = window.nextOrderButton();
    EXPECT_EQ(tabs(8), names({board, &at(Button::startPause), &at(Button::info), &at(Button::help),
                              &at(Button::exitStop), next, map, board}));
}

TEST_F(MainWindowTest, AfterLoadCarTabReachesTheOvenAndTheUnseenCarControlsInOrder) {
    startDay();
    game.click(Button::loadCar);
    test::sync(window, game);
    ASSERT_TRUE(game.day().elements().usable(day::El::goButton));
    ASSERT_FALSE(game.day().elements().usable(day::El::returnButton)) << "the car is at home";

    at(WidgetId::orderBoard).setFocus();
    EXPECT_EQ(tabs(12), names({&at(Spinner::ovenCount), &at(Button::bake), &at(Spinner::targetX), &at(Spinner::targetY),
                               &at(Button::go), &at(Button::startPause), &at(Button::info), &at(Button::help),
                               &at(Button::exitStop), window.nextOrderButton(), &at(WidgetId::cityMap),
                               &at(WidgetId::orderBoard)}));

    at(Button::go).setFocus();
    clicks.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks.size() == std::size_t(1); }));
    EXPECT_EQ(clicks[0], Button::go);
}

// Space on the oven's count and on the target arrows asks the rules to step them round.
TEST_F(MainWindowTest, SpaceOrEnterOnASpinButtonStepsIt) {
    startDay();
    std::vector<Spinner> stepped;
    QObject::connect(&window, &windows::MainWindow::steppedRound, [&](Spinner s) { stepped.push_back(s); });
    at(Spinner::ovenCount).setFocus();
    QTest::keyClick(&at(Spinner::ovenCount), Qt::Key_Space);
    QTest::keyClick(&at(Spinner::ovenCount), Qt::Key_Return);
    EXPECT_EQ(stepped, (std::vector<Spinner>{Spinner::ovenCount, Spinner::ovenCount}));
}

// The next-order button moves the map's cursor from order to order, says where it stands, and
// the map outlines that block while the button has the focus.
TEST_F(MainWindowTest, NextOrderMovesTheMapCursorAndSaysTheBlock) {
    startDay();
    game.draws.callAt({14, 13}, 2, test::LongWaitMs);
    game.wait(2500);
    test::sync(window, game);
    QAbstractButton* next = window.nextOrderButton();
    next->setFocus();
    QTest::keyClick(next, Qt::Key_Space);
    EXPECT_EQ(window.map()->cursorBlock(), (day::Block{3, 5}));
    EXPECT_EQ(window.lastAnnouncement(), window.map()->describe({3, 5}));
    QTest::keyClick(next, Qt::Key_Space);
    EXPECT_EQ(window.map()->cursorBlock(), (day::Block{14, 13}));
    QTest::keyClick(next, Qt::Key_Space);
    EXPECT_EQ(window.map()->cursorBlock(), (day::Block{3, 5})) << "round to the first order";
}

TEST_F(MainWindowTest, NextOrderWithNoOrderSaysSo) {
    QAbstractButton* next = window.nextOrderButton();
    next->setFocus();
    const day::Block before = window.map()->cursorBlock();
    QTest::keyClick(next, Qt::Key_Space);
    EXPECT_EQ(window.map()->cursorBlock(), before);
    EXPECT_EQ(window.lastAnnouncement(), "No orders");
}

// F2 to F5 ask for the clock, the car, the oven and the day, wherever the focus is.
TEST_F(MainWindowTest, TheStatusKeysSpeakTheClockTheCarTheOvenAndTheDay) {
    startDay();
    at(WidgetId::orderBoard).setFocus();
    const auto ask = [&](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        return window.lastAnnouncement();
    };
    EXPECT_EQ(ask(Qt::Key_F2), "It is 6:00");
    EXPECT_EQ(ask(Qt::Key_F3), "The car is at the shop with no pizzas");
    EXPECT_EQ(ask(Qt::Key_F4), "Nothing in the oven; 8 pizzas ready");
    window.map()->setFocus();
    EXPECT_EQ(ask(Qt::Key_F5), "The day is running, it is 6:00");
}

// WCAG's contrast ratio of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text on its background, as drawn: the commonest colour of the box is the background, and the
// colour (of at least four pixels) that stands out most from it is the text's.
double textContrast(const QImage& image, const QRect& box) {
    std::map<QRgb, int> counts;
    for (int x = box.left(); x <= box.right(); ++x)
        for (int y = box.top(); y <= box.bottom(); ++y) ++counts[image.pixel(x, y)];
    const QRgb back = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    double best = 1;
    for (const auto& [colour, n] : counts)
        if (n >= 4) best = std::max(best, contrast(QColor(back), QColor(colour)));
    return best;
}

// Captions and the chosen order board entry at WCAG AA (4.5:1), the car at 3:1 where it meets
// the map: measured on the window as drawn.
TEST_F(MainWindowTest, CaptionsTheChosenEntryAndTheCarStandOut) {
    startDay();
    board().setCurrentRow(0);
    board().setFocus();
    const QImage shot = window.grab().toImage();
    const struct { const char* what; QRect box; } texts[] = {
        {"Sales caption", {392 + 9, 8, 40, 15}},       {"Time caption", {512 + 9, 8, 36, 15}},
        {"Pizza Oven caption", {392 + 9, 328, 80, 15}}, {"Pizzas Ready caption", {512 + 9, 328, 100, 15}},
        {"the clock", {512 + 8, 8 + 16, 105, 33}},     {"the sales", {392 + 8, 8 + 16, 97, 33}},
        {"the chosen board entry", {442, 90, 185, 15}},
    };
    for (const auto& [what, box] : texts) EXPECT_GE(textContrast(shot, box), 4.5) << what;

    game.click(Button::loadCar);
    game.press(midend::blockCentre({3, 5}).x, midend::blockCentre({3, 5}).y);
    game.wait(3 * 375);
    test::sync(window, game);
    const QImage map = window.map()->grab().toImage();
    const day::Rect car = day::carRect(*game.day().marks().car);
    const QColor white(Qt::white);
    for (int x = car.left - 1; x <= car.left + car.width; ++x)
        for (int y = car.top - 1; y <= car.top + car.height; ++y) {
            const QColor here = map.pixelColor(x, y);
            if (here == white) continue;
            for (const QPoint& next : {QPoint(x + 1, y), QPoint(x - 1, y), QPoint(x, y + 1), QPoint(x, y - 1)})
                if (map.pixelColor(next) == white) EXPECT_GE(contrast(here, white), 3.0) << x << "," << y;
        }
}

// Every widget's accessible name, by element name: a name that changes is an event a screen
// reader hears.
std::map<QString, QString> accessibleNames(const QWidget& window) {
    std::map<QString, QString> names;
    for (const QWidget* w : window.findChildren<QWidget*>()) names[w->objectName()] = w->accessibleName();
    return names;
}

TEST_F(MainWindowTest, AClockTickRenamesOnlyTheClockAndANewOrderIsAnnounced) {
    startDay();
    const auto before = accessibleNames(window);
    game.draws.callAt({14, 13}, 2, test::LongWaitMs);
    game.wait(2500);  // one clock tick, 6:01, and the second call
    test::sync(window, game);
    std::map<QString, QString> changed;
    for (const auto& [name, text] : accessibleNames(window))
        if (before.at(name) != text) changed[name] = text;
    EXPECT_EQ(changed, (std::map<QString, QString>{{at(El::clock).objectName(), "Time 6:01"},
                                                   {"announcer", "New order: 2 pizzas to block 14, 13"}}));
    EXPECT_EQ(window.lastAnnouncement(), "New order: 2 pizzas to block 14, 13");
}

TEST_F(MainWindowTest, TheFocusRingShowsTheUnseenCarControlsOnTheMap) {
    startDay();
    game.click(Button::loadCar);
    test::sync(window, game);
    auto* ring = window.findChild<windows::FocusRing*>();
    ASSERT_TRUE(ring);
    at(Button::loadCar).hide();
    QWidget& board = at(WidgetId::orderBoard);
    board.setFocus();
    EXPECT_EQ(ring->target(), &board);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_EQ(ring->geometry(), board.geometry().adjusted(-4, -4, 4, 4));
    at(Button::go).setFocus();
    EXPECT_EQ(ring->target(), &at(WidgetId::cityMap)) << "Go lies below the visible area";
    EXPECT_TRUE(ring->isVisible());
}

TEST_F(MainWindowTest, AccessKeysFollowTheCaptions) {
    EXPECT_EQ(altKey(Qt::Key_X), std::vector{Button::exitStop});
    EXPECT_EQ(altKey(Qt::Key_S), std::vector{Button::startPause});
    EXPECT_EQ(altKey(Qt::Key_I), std::vector{Button::info});
    EXPECT_EQ(altKey(Qt::Key_H), std::vector{Button::help});
    EXPECT_TRUE(altKey(Qt::Key_E).empty());

    startDay();
    EXPECT_EQ(altKey(Qt::Key_P), std::vector{Button::startPause}) << "Pause";
    EXPECT_EQ(altKey(Qt::Key_S), std::vector{Button::exitStop}) << "Stop";

    game.click(Button::exitStop);  // stop the day; the results window is closed at once
    test::sync(window, game);
    ASSERT_EQ(game.day().elements().caption(day::El::exitStopButton), "&Exit");
    EXPECT_EQ(altKey(Qt::Key_E), std::vector{Button::exitStop});
    EXPECT_TRUE(altKey(Qt::Key_X).empty());
}

TEST_F(MainWindowTest, SyncMirrorsEveryElementOfTheModel) {
    startDay();
    game.click(Button::loadCar);
    test::sync(window, game);
    const day::Elements& model = game.day().elements();
    for (int i = 0; i < day::ElementCount; ++i) {
        const auto e = static_cast<El>(i);
        SCOPED_TRACE(std::string(day::elementName(e)));
        const QWidget* w = &at(e);
        EXPECT_EQ(w->isHidden(), !model[e].visible);
        EXPECT_EQ(w->isEnabledTo(w->parentWidget()), model[e].enabled);
        if (!model[e].caption) continue;
        const QString caption = windows::translated(*model[e].caption);
        if (auto* label = qobject_cast<const QLabel*>(w)) EXPECT_EQ(label->text(), caption);
        if (auto* button = qobject_cast<const QAbstractButton*>(w)) EXPECT_EQ(button->text(), caption);
    }
    // The car message is several lines, and shows them as line breaks.
    const QString car = windows::widget<QLabel>(window, El::carMessage).text();
    EXPECT_TRUE(car.contains(QLatin1Char('\n')));
    EXPECT_FALSE(car.contains(QLatin1Char('\r')));
}

TEST_F(MainWindowTest, OrderBoardShowsTheEntriesAndKeepsTheSelectionWhenOneIsAdded) {
    startDay();
    auto* list = &windows::widget<QListWidget>(window, WidgetId::orderBoard);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text().toStdString(), day::englishText(game.day().board()[0]));
    list->setCurrentRow(0);

    game.draws.callAt({14, 13}, 2, test::LongWaitMs);
    game.wait(2500);
    test::sync(window, game);
    ASSERT_EQ(game.day().board().size(), 2u);
    ASSERT_EQ(list->count(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(list->item(i)->text().toStdString(), day::englishText(game.day().board()[i]));
    EXPECT_EQ(list->currentRow(), 0);
}

TEST_F(MainWindowTest, SpinsMapPressesAndCloseRequestsBecomeSignals) {
    startDay();
    QSignalSpy spins(&window, &windows::MainWindow::spun);
    QWidget* spin = &at(Spinner::ovenCount);
    QTest::mouseClick(spin, Qt::LeftButton, {}, {8, 5});
    QTest::mouseClick(spin, Qt::LeftButton, {}, {8, 28});
    ASSERT_EQ(spins.count(), 2);
    EXPECT_EQ(spins[0][0].value<day::Spinner>(), day::Spinner::ovenCount);
    EXPECT_EQ(spins[0][1].toBool(), true);
    EXPECT_EQ(spins[1][1].toBool(), false);

    QSignalSpy presses(&window, &windows::MainWindow::mapPressed);
    QTest::mouseClick(&at(WidgetId::cityMap), Qt::LeftButton, {}, {100, 120});
    ASSERT_EQ(presses.count(), 1);
    EXPECT_EQ(presses[0][0].toInt(), 100);
    EXPECT_EQ(presses[0][1].toInt(), 120);

    QSignalSpy closes(&window, &windows::MainWindow::closeRequested);
    EXPECT_FALSE(window.close());
    EXPECT_EQ(closes.count(), 1);
    EXPECT_TRUE(window.isVisible());
}

TEST(AboutWindow, OkHasTheFocusAndTheKeysPressTheButtons) {
    test::qtApp();
    windows::AboutWindow about;
    std::vector<Button> clicks;
    QObject::connect(&about, &windows::AboutWindow::clicked, [&](Button b) { clicks.push_back(b); });
    showActive(about);
    const QString ok = nameOf(about, Button::aboutOk);
    EXPECT_EQ(focusName(), ok);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusName(), ok) << "OK is the only tab stop";

    QTest::keyClick(&about, Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks.size() == std::size_t(1); }));
    EXPECT_EQ(clicks[0], Button::aboutWebSite);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks.size() == std::size_t(2); }));
    EXPECT_EQ(clicks[1], Button::aboutOk);

    QSignalSpy closes(&about, &windows::AboutWindow::closeRequested);
    EXPECT_FALSE(about.close());
    EXPECT_EQ(closes.count(), 1);
}

TEST(AboutWindow, ActivationGivesOkTheFocusAgain) {
    test::qtApp();
    windows::AboutWindow about;
    showActive(about);
    windows::widget(about, Button::aboutWebSite).setFocus();
    QWidget other;
    showActive(other);
    showActive(about);
    EXPECT_EQ(focusName(), nameOf(about, Button::aboutOk));
}

day::Results sampleResults(bool hourly) {
    day::Results r;
    r.labels = {{day::ResultLabel::end, day::worded(day::MessageId::endTime, {day::figure("6:40")})},
                {day::ResultLabel::onTime, day::worded(day::MessageId::onTimeDeliveries, {day::figure(" 4")})},
                {day::ResultLabel::profit, day::figure("$13")}};
    if (hourly) r.hourlyProfit = day::figure("$19");
    return r;
}

QString text(const QWidget& window, WidgetId id) { return windows::widget<QLabel>(window, id).text(); }

TEST(ResultsWindow, TheHourlyRowShowsOnlyWhenTheResultsHaveIt) {
    test::qtApp();
    for (bool hourly : {false, true}) {
        SCOPED_TRACE(hourly);
        windows::ResultsWindow results(sampleResults(hourly));
        results.show();
        EXPECT_EQ(text(results, WidgetId::endTime), "End - 6:40");
        EXPECT_EQ(text(results, WidgetId::onTimeCount), " 4 On-Time Deliveries");
        EXPECT_EQ(text(results, WidgetId::profit), "$13");
        EXPECT_EQ(windows::widget(results, WidgetId::hourlyProfitCaption).isVisible(), hourly);
        EXPECT_EQ(windows::widget(results, WidgetId::hourlyProfit).isVisible(), hourly);
        if (hourly) EXPECT_EQ(text(results, WidgetId::hourlyProfit), "$19");
    }
}

// A day played at a slower pace says so under its times; the game's own pace says nothing.
TEST(ResultsWindow, ASlowerDaySaysItsPace) {
    test::qtApp();
    for (day::Pace pace : {day::Pace::normal, day::Pace::slow, day::Pace::slower}) {
        day::DayState s;
        s.clockHour = 7;
        windows::ResultsWindow results(day::dayResults(s, pace));
        results.show();
        const bool slower = pace != day::Pace::normal;
        EXPECT_EQ(windows::widget(results, WidgetId::paceNote).isVisible(), slower);
        if (slower)
            EXPECT_EQ(text(results, WidgetId::paceNote),
                      pace == day::Pace::slow ? "Played at slow pace" : "Played at slower pace");
    }
}

// Row by row: from Return, Tab goes down the sales, then the costs, then the profit, each row a
// list item read with its words and its amount, and round to Return.
TEST(ResultsWindow, TabReadsTheResultsRowByRow) {
    test::qtApp();
    day::DayState s;
    s.clockHour = 8;
    s.onTimePizzas = 4;
    s.sales = 40;
    s.pizzasBaked = 8;
    windows::ResultsWindow results(day::dayResults(s));
    showActive(results);
    std::vector<QString> read;
    for (int i = 0; i < 11; ++i) {
        read.push_back(QApplication::focusWidget()->accessibleName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(read, (std::vector<QString>{"Return to Crustopolis", "4 On-Time Deliveries: $40", "0 Late Deliveries: $0",
                                          "Total Sales: $40", "8 Pizzas Baked: $24", "0 Units Driven: $0",
                                          "0 Missed Deliveries: $0", "Total Costs: $24", "Total Profit: $16",
                                          "Hourly Profit: $8", "Return to Crustopolis"}));
    QAccessibleInterface* row = QAccessible::queryAccessibleInterface(&windows::widget(results, WidgetId::totalSales));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->role(), QAccessible::ListItem) << "read without a role after it";
}

TEST(ResultsWindow, ReturnHoldsTheFocusAndEnterOrClosingPressesIt) {
    test::qtApp();
    windows::ResultsWindow results(sampleResults(false));
    QSignalSpy clicks(&results, &windows::ResultsWindow::clicked);
    showActive(results);
    const QString ret = nameOf(results, WidgetId::resultsReturnButton);
    EXPECT_EQ(focusName(), ret);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks.count() == 1; }));
    EXPECT_FALSE(results.close());
    ASSERT_EQ(clicks.count(), 2);
    for (const auto& args : clicks) EXPECT_EQ(args[0].value<Button>(), Button::resultsReturn);
}

}  // namespace
