// The map by keyboard: the cursor's moves, its press through the same rule as a mouse press,
// and what a screen reader is told about the blocks and the day's events.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

#include "day/geometry.h"
#include "day/speech.h"
#include "day/wording.h"
#include "lib/headless_day.h"
#include "lib/qt_app.h"
#include "lib/window_wiring.h"
#include "windows/controls/city_map.h"
#include "midend/map_cursor.h"

namespace {

using day::Block;

// Both coordinates run from 1 to 20 and each is limited on its own. The last two cases move
// diagonally out of a corner: from (20,1) by (1,-1) both axes are stopped, so the cursor stays
// put.
TEST(MapCursor, ArrowsMoveABlockAndTheEdgesStopThem) {
    struct Case { Block from; int east, north; Block to; };
    const Case cases[] = {
        {{5, 5}, 1, 0, {6, 5}},    {{5, 5}, 0, 1, {5, 6}},     {{5, 5}, -1, 0, {4, 5}}, {{5, 5}, 0, -1, {5, 4}},
        {{1, 1}, -1, 0, {1, 1}},   {{1, 1}, 0, -1, {1, 1}},    {{20, 20}, 1, 0, {20, 20}}, {{20, 20}, 0, 1, {20, 20}},
        {{20, 1}, 1, -1, {20, 1}}, {{1, 20}, -1, 1, {1, 20}},
    };
    for (const Case& c : cases) {
        // A new cursor for each case keeps one move from affecting the next.
        midend::MapCursor cursor;
        cursor.moveTo(c.from);
        cursor.moveBy(c.east, c.north);
        EXPECT_EQ(cursor.block(), c.to) << c.from.x << "," << c.from.y << " by " << c.east << "," << c.north;
    }
}

TEST(MapCursor, NextOrderGoesThroughTheBoardAndWrapsRound) {
    const std::vector<Block> orders{{3, 5}, {14, 13}, {1, 20}};
    midend::MapCursor cursor;
    cursor.moveTo({9, 10});  // on no order: the first
    std::vector<Block> seen;
    // Four jumps over three orders: the first lands on (3,5) because (9,10) holds no order, the
    // next two follow the list, and the fourth wraps from (1,20) back to (3,5).
    for (int i = 0; i < 4; ++i) {
        cursor.jumpToNextOrder(orders);
        seen.push_back(cursor.block());
    }
    EXPECT_EQ(seen, (std::vector<Block>{{3, 5}, {14, 13}, {1, 20}, {3, 5}}));
    cursor.jumpToNextOrder({});
    EXPECT_EQ(cursor.block(), (Block{3, 5})) << "no order: the cursor stays";
}

// Converts all 400 blocks to a pixel and back. Keyboard presses reach the game as map pixels, so a
// centre that fell into a neighbouring block would send the car to the wrong place.
TEST(MapCursor, EveryBlocksCentreIsPressedAsThatBlock) {
    for (int x = 1; x <= 20; ++x)
        for (int y = 1; y <= 20; ++y) {
            const midend::MapPoint p = midend::blockCentre({x, y});
            EXPECT_EQ(day::pressToBlock(p.x, p.y), (Block{x, y}));
        }
}

// A day with the shop on (9,10), an order for 3 on (3,5) at 6:00 and one for 2 on (14,13) at
// 6:01; the map is wired to the rules as in the game, and the announcements are collected.
class MapKeyboardTest : public ::testing::Test {
protected:
    static constexpr Block Home{9, 10}, First{3, 5}, Second{14, 13};

    void SetUp() override {
        // A press goes from the map to the game's rules as pixels, and the map is synced
        // afterwards so that it shows the state the press led to.
        QObject::connect(&map, &windows::CityMap::pressed, [this](int px, int py) {
            game.press(px, py);
            test::sync(map, game);
        });
        test::wire(map, game);
        // Announcements are taken after every event and appended as English text, so said holds
        // them in the order they arose, including those from the rest of SetUp. The hook has to be
        // in place before startDay, or "The day has started" would be missing.
        game.setAfterEvent([this] {
            for (const day::Message& s : game.midend().takeAnnouncements()) said.push_back(day::englishText(s));
        });
        game.click(day::Button::aboutOk);
        game.startDay(Home, First, 3);
        game.draws.callAt(Second, 2, test::LongWaitMs);
        // 2500 ms is one minute of the game's clock, which brings the second order in at 6:01.
        game.wait(2500);
        game.draws.callAt({20, 20}, 1, test::LongWaitMs);  // a later call
        test::sync(map, game);
        map.show();
        map.activateWindow();
        map.setFocus();
        // The map must really hold the keyboard focus in an active window, as a later test reads
        // the focused state through the accessibility interface. If activation fails, the
        // assertion ends SetUp and gtest skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&map));
    }

    void keys(std::initializer_list<Qt::Key> list) {
        for (Qt::Key k : list) QTest::keyClick(&map, k);
    }
    // Bakes five more to the eight a day starts with, and loads ten into the car.
    void bakeFiveAndLoad() {
        // Five steps up on the oven's spinner, then eleven game minutes of baking. With the eight
        // on hand that makes 13 ready; the car takes ten of them and three stay behind.
        for (int i = 0; i < 5; ++i) game.spin(day::Spinner::ovenCount, true);
        game.click(day::Button::bake);
        game.wait(11 * 2500);
        game.click(day::Button::loadCar);
        test::sync(map, game);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(game.day().state().carPizzas, 10);
    }
    Block target() const { return game.day().state().target; }

    // Members are constructed in the order they are declared, and Qt requires a QApplication
    // before any widget. This line must therefore stay above map.
    QApplication& app = test::qtApp();
    test::HeadlessDay game;
    windows::CityMap map;
    day::DayDigest last;
    std::vector<std::string> said;
};

TEST_F(MapKeyboardTest, CursorStartsOnTheShopAndTheKeysMoveIt) {
    EXPECT_EQ(map.cursorBlock(), Home);
    // Two blocks right and one up from (9,10) give (11,11): Up raises the second coordinate, as
    // north does in the cursor's own moves.
    keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Up});
    EXPECT_EQ(map.cursorBlock(), (Block{11, 11}));
    keys({Qt::Key_Home});
    EXPECT_EQ(map.cursorBlock(), Home);
    // The shop's block holds no order, so the first N goes to the first order on the board and the
    // second N to the one after it.
    keys({Qt::Key_N});
    EXPECT_EQ(map.cursorBlock(), First);
    keys({Qt::Key_N});
    EXPECT_EQ(map.cursorBlock(), Second);
}

TEST_F(MapKeyboardTest, EnterPressesTheBlockUnderTheRulesOfAMousePress) {
    QSignalSpy presses(&map, &windows::CityMap::pressed);
    keys({Qt::Key_N, Qt::Key_Return});
    // The map reports the press even though the rules then turn it down. The decision lies with
    // the game, so keyboard and mouse share one path.
    ASSERT_EQ(presses.count(), 1);
    EXPECT_EQ(day::pressToBlock(presses[0][0].toInt(), presses[0][1].toInt()), First);
    EXPECT_NE(target(), First) << "the car may not be sent out before it is loaded";

    bakeFiveAndLoad();
    // No N is needed again: baking and loading leave the cursor on the first order.
    keys({Qt::Key_Return});
    EXPECT_EQ(target(), First) << "sent to the block under the cursor";
    // N moves the cursor on to another order before the press, so an accepted press would show up
    // as a changed target.
    keys({Qt::Key_N, Qt::Key_Space});
    EXPECT_EQ(target(), First) << "a press while the car drives does nothing";

    // The car needs 375 ms a block and drives along the grid: from (9,10) to (3,5) is 6 + 5 = 11
    // blocks.
    game.wait(11 * 375);
    EXPECT_EQ(game.day().state().onTimePizzas, 3);
    keys({Qt::Key_Home, Qt::Key_Enter});
    EXPECT_EQ(target(), Home) << "the shop's block calls the car home, as a click on the marker";
    game.wait(11 * 375);
    EXPECT_EQ(game.day().state().carAt, Home);
    // The list covers the whole test from SetUp on. The order for (20,20) comes in during the
    // eleven minutes of baking, hence its place before the baked pizzas. Refused presses, loading
    // and sending the car out add nothing.
    EXPECT_EQ(said, (std::vector<std::string>{
                        "The day has started", "New order: 3 pizzas to block 3, 5", "New order: 2 pizzas to block 14, 13",
                        "New order: 1 pizza to block 20, 20", "The pizzas are baked: 13 ready",
                        "Delivered 3 pizzas on time", "The car is back at the shop"}));
}

// A switch or voice control presses the focused block through its accessible action.
TEST_F(MapKeyboardTest, TheBlocksAccessiblePressIsAMapPress) {
    keys({Qt::Key_N});
    QAccessibleInterface* map11y = QAccessible::queryAccessibleInterface(&map);
    ASSERT_TRUE(map11y);
    // The map offers a single child, which stands for the block under the cursor, instead of one
    // for each of the 400 blocks.
    ASSERT_EQ(map11y->childCount(), 1);
    QAccessibleInterface* block = map11y->child(0);
    ASSERT_TRUE(block && block->actionInterface());
    // Read briefly: a list item says no role, and no keys follow the block's name.
    EXPECT_EQ(block->role(), QAccessible::ListItem);
    EXPECT_TRUE(block->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()).isEmpty());
    EXPECT_EQ(block->text(QAccessible::Name).toStdString(), "3, 5: order, 3 pizzas, phoned 6:00");
    EXPECT_TRUE(block->state().focused);
    EXPECT_EQ(map11y->focusChild(), block);
    bakeFiveAndLoad();
    // The action takes the same way as Return, so it too has an effect only once the car is
    // loaded.
    block->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(target(), First);
}

std::string describedInEnglish(const day::Day& d, Block b) { return day::englishText(day::describeBlock(d, b)); }

// Briefly, as the cursor moves: "14, 14: order, 3 pizzas, phoned 6:07".
TEST_F(MapKeyboardTest, BlocksSayWhatLiesThere) {
    const day::Day& d = game.day();
    EXPECT_EQ(describedInEnglish(d, First), "3, 5: order, 3 pizzas, phoned 6:00");
    EXPECT_EQ(describedInEnglish(d, Second), "14, 13: order, 2 pizzas, phoned 6:01");
    EXPECT_EQ(describedInEnglish(d, Home), "9, 10: your shop");
    EXPECT_EQ(describedInEnglish(d, {1, 1}), "1, 1: empty");
    bakeFiveAndLoad();
    game.press(midend::blockCentre(First).x, midend::blockCentre(First).y);
    // One step of the drive takes the car from (9,10) to (8,10), as it covers the east-west part
    // first.
    game.wait(375);
    EXPECT_EQ(describedInEnglish(d, {8, 10}), "8, 10: the car");
    EXPECT_EQ(map.describe(Home).toStdString(), "9, 10: your shop");
}

TEST(Announcements, LostOrdersAndTheDaysEnd) {
    using day::DayDigest;
    const auto inEnglish = [](const DayDigest& before, const DayDigest& after) {
        std::vector<std::string> said;
        for (const day::Message& m : day::announcements(before, after)) said.push_back(day::englishText(m));
        return said;
    };
    // The digests are filled in by hand, since announcements depends only on the two it compares;
    // no game has to run.
    DayDigest before;
    before.dayRunning = true;
    before.orders = {{360, {3, 5}, 3}, {365, {7, 7}, 1}};
    // Starting from a copy leaves just two differences: the order at (3,5) is gone and missed
    // stands at its three pizzas.
    DayDigest after = before;
    after.orders = {{365, {7, 7}, 1}};
    after.missed = 3;
    EXPECT_EQ(inEnglish(before, after), std::vector<std::string>{"Order lost: 3 pizzas at block 3, 5"});
    EXPECT_TRUE(inEnglish(after, after).empty()) << "nothing changed, nothing said";
    DayDigest stopped = after;
    stopped.resultsShown = true;
    EXPECT_EQ(inEnglish(after, stopped), std::vector<std::string>{"The day is over"});
}

TEST(Announcements, StartPauseAndResume) {
    test::HeadlessDay game;
    std::vector<std::string> said;
    day::DayDigest last;
    // Each event compares the new digest with the previous one. It is moved into last only after
    // the comparison, which still needs both.
    game.setAfterEvent([&] {
        day::DayDigest now = day::digest(game.day());
        for (const day::Message& s : day::announcements(last, now)) said.push_back(day::englishText(s));
        last = std::move(now);
    });
    game.click(day::Button::aboutOk);
    EXPECT_TRUE(said.empty()) << "the main window's showing says nothing";
    game.draws.shopAt({9, 10}, 5000);
    // The same button starts the day, pauses it and resumes it, so three clicks give three
    // different messages.
    game.click(day::Button::startPause);
    game.click(day::Button::startPause);
    game.click(day::Button::startPause);
    EXPECT_EQ(said, (std::vector<std::string>{"The day has started", "Paused", "The day goes on"}));
}

// The status keys' answers, from the day's state: the clock, the car, the oven, the day.
TEST(StatusReport, SaysTheClockTheCarTheOvenAndTheDay) {
    test::HeadlessDay game;
    // The report is built from the day's state at the moment of the call, so each check below
    // reflects the steps just before it.
    const auto report = [&](day::Status what) { return day::englishText(day::statusReport(game.day(), what)); };
    game.click(day::Button::aboutOk);
    EXPECT_EQ(report(day::Status::clock), "It is 6:00");
    EXPECT_EQ(report(day::Status::car), "The day has not started");
    EXPECT_EQ(report(day::Status::oven), "Nothing in the oven; no pizzas ready");
    EXPECT_EQ(report(day::Status::phase), "The day has not started");

    game.startDay({9, 10}, {3, 5}, 3);
    game.draws.callAt({14, 13}, 2, test::LongWaitMs);
    game.wait(2 * 2500);
    EXPECT_EQ(report(day::Status::clock), "It is 6:02");
    EXPECT_EQ(report(day::Status::phase), "The day is running, it is 6:02");
    EXPECT_EQ(report(day::Status::car), "The car is at the shop with no pizzas");
    game.stepRound(day::Spinner::ovenCount);
    game.stepRound(day::Spinner::ovenCount);
    game.click(day::Button::bake);
    // Baking takes eleven minutes: put in at 6:02, out at 6:13. The eight from the start of the
    // day are counted apart from the two in the oven.
    EXPECT_EQ(report(day::Status::oven), "In the oven: 2 pizzas, out at 6:13; 8 pizzas ready");
    game.click(day::Button::loadCar);
    EXPECT_EQ(report(day::Status::car), "The car is at the shop with 8 pizzas");
    // Loading takes all eight ready pizzas, which is within the car's ten, and leaves the two in
    // the oven alone.
    EXPECT_EQ(report(day::Status::oven), "In the oven: 2 pizzas, out at 6:13; no pizzas ready");
    game.press(midend::blockCentre({3, 5}).x, midend::blockCentre({3, 5}).y);
    game.wait(375);
    EXPECT_EQ(report(day::Status::car), "The car is driving to block 3, 5, now at block 8, 10, with 8 pizzas");
    // Ten more steps complete the eleven to (3,5). Delivering the order for three leaves 8 - 3 = 5
    // pizzas in the car.
    game.wait(10 * 375);
    EXPECT_EQ(report(day::Status::car), "The car is at block 3, 5 with 5 pizzas");
    game.click(day::Button::shopMarker);
    game.wait(375);
    EXPECT_EQ(report(day::Status::car), "The car is driving to your shop, now at block 4, 5, with 5 pizzas");
    game.click(day::Button::startPause);
    // The waits add up to 5000 + 375 + 3750 + 375 = 9500 ms, or 3.8 game minutes, and the clock
    // shows whole minutes: 6:03.
    EXPECT_EQ(report(day::Status::phase), "The day is paused at 6:03");
}

}  // namespace
