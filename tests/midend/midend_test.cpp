// The midend alone, on virtual time and scripted draws: the hold and the input that waits
// through it, the cursor, the focus after each action, the announcements and the map's draw list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "day/names.h"
#include "day/speech.h"
#include "lib/random_draws.h"
#include "midend/midend.h"
#include "midend/reading.h"

namespace {

using day::Block;
using day::Button;
using day::Clip;
using midend::Millis;
using midend::Stop;

// A front end that records what it is asked, with clips of the lengths the test gives.
class RecordingFrontEnd : public midend::FrontEnd {
public:
    Millis play(Clip clip, bool) override {
        played.push_back(clip);
        return lengths[static_cast<int>(clip)];
    }
    Millis untilHeard() const override { return stillPlaying; }
    void moveFocus(Stop s) override { focusedTo.push_back(s); }
    void exitProgram() override { ++exits; }
    bool openWebPage(const std::string&) override {
        ++webPages;
        return true;
    }

    std::array<Millis, 4> lengths{1450, 500, 800, 3000};  // ring, horn, bell, fanfare
    Millis stillPlaying = 0;
    std::vector<Clip> played;
    std::vector<Stop> focusedTo;
    int exits = 0, webPages = 0;
};

class MidendTest : public ::testing::Test {
protected:
    static constexpr Block Home{9, 10}, Order{3, 5};

    // Woken whenever it asks, until `until`, as a front end's timer does.
    void wakeUntil(Millis until) {
        for (std::optional<Millis> next = game.wake(); next && clock.now() + *next <= until; next = game.wake())
            clock.advance(*next);
        clock.set(std::max(clock.now(), until));
    }
    // The main window loaded and a day started with the shop on Home and a first call for 3 on
    // Order, which rings at once.
    void startDay() {
        draws.shopAt(Home).callAt(Order, 3, test::LongWaitMs);
        game.click(Button::aboutOk);
        game.click(Button::startPause);
        game.wake();
    }
    std::vector<std::string> said() {
        std::vector<std::string> out;
        for (const day::Message& m : game.takeAnnouncements()) out.push_back(day::englishText(m));
        return out;
    }

    platform::VirtualClock clock;
    test::Draws draws;
    RecordingFrontEnd frontEnd;
    midend::Midend game{clock, draws, frontEnd, day::Pace::normal, 20};
};

// A ring holds the day: a press made during it waits, and runs in order when the ring has been
// heard to its end, however late the server started it (within the margin).
TEST_F(MidendTest, InputWaitsInOrderForTheSoundThatHoldsTheDay) {
    startDay();
    ASSERT_EQ(frontEnd.played, std::vector<Clip>{Clip::phone});
    ASSERT_TRUE(game.held());
    game.click(Button::info);        // the About window, modally
    game.click(Button::aboutOk);     // and back
    EXPECT_EQ(game.day().windows().aboutWindow, day::WindowState::hidden) << "nothing ran during the ring";

    frontEnd.stillPlaying = 200;     // the server is 200 ms behind
    clock.set(1450);
    EXPECT_EQ(game.wake(), 200) << "held on until the ring is heard";
    EXPECT_EQ(game.day().windows().aboutWindow, day::WindowState::hidden);
    clock.set(1650);
    frontEnd.stillPlaying = 0;
    game.wake();
    EXPECT_FALSE(game.held());
    EXPECT_EQ(game.day().windows().aboutWindow, day::WindowState::hidden) << "Info, then OK, in order";
    EXPECT_EQ(game.day().windows().mainWindow, day::WindowState::shown);
}

// The classroom lock: no close request, key or button ends the game, Exit and the web site are
// out of reach (hidden, so Tab skips Exit too), while Stop still ends a day.
TEST_F(MidendTest, UnderTheClassroomLockNothingEndsTheGame) {
    game.setKiosk(true);
    ASSERT_TRUE(game.setPace(day::Pace::slow));
    ASSERT_TRUE(game.kiosk()) << "a new pace keeps the lock";
    game.click(Button::aboutWebSite);
    game.closeRequested(midend::Window::about);  // at start-up, without the lock, the end
    EXPECT_EQ(frontEnd.webPages, 0);
    EXPECT_EQ(frontEnd.exits, 0);
    EXPECT_EQ(game.day().windows().aboutWindow, day::WindowState::shown);

    game.click(Button::aboutOk);
    EXPECT_FALSE(game.day().elements()[day::El::exitStopButton].visible);
    for (int i = 0; i < 12; ++i) EXPECT_NE(game.tab(true), Stop::exitStop);
    game.click(Button::exitStop);
    game.closeRequested(midend::Window::main);
    EXPECT_EQ(frontEnd.exits, 0);
    EXPECT_FALSE(game.ended());

    draws.shopAt(Home).callAt(Order, 3, test::LongWaitMs);
    game.click(Button::startPause);
    wakeUntil(2000);
    EXPECT_TRUE(game.day().elements()[day::El::exitStopButton].visible) << "Stop stays";
    game.click(Button::exitStop);
    wakeUntil(60'000);
    EXPECT_EQ(game.day().windows().resultsWindow, day::WindowState::modal);
    game.closeRequested(midend::Window::results);
    game.closeRequested(midend::Window::main);
    EXPECT_EQ(frontEnd.exits, 0);
    EXPECT_EQ(game.day().windows().mainWindow, day::WindowState::shown);

    // Without the lock the same requests end it.
    game.setKiosk(false);
    game.closeRequested(midend::Window::main);
    EXPECT_EQ(frontEnd.exits, 1);
}

// A server that never says the ring has ended holds the day no longer than its margin.
TEST_F(MidendTest, ASoundNeverHeardToItsEndHoldsOnlyWithinTheMargin) {
    startDay();
    frontEnd.stillPlaying = 60'000;
    wakeUntil(1450 + 500);
    EXPECT_FALSE(game.held());
}

// Ticks that fell due during a hold run once, late, when it ends; a tick then keeps its interval
// from that late tick (the clock's minute is 2500 ms).
TEST_F(MidendTest, TicksDueDuringAHoldRunOnceWhenItEnds) {
    startDay();
    frontEnd.lengths[static_cast<int>(Clip::phone)] = 6000;
    draws.callAt({4, 4}, 1);
    // Woken as asked until the second call rings, for 6 s: two clock minutes fall due in it.
    for (std::optional<Millis> next = game.wake(); frontEnd.played.size() < 2; next = game.wake()) clock.advance(*next);
    ASSERT_TRUE(game.held());
    const Millis end = game.timers().heldUntil();
    const int minuteBefore = game.day().state().gameMinutes();
    clock.set(end);
    EXPECT_EQ(game.wake(), day::GameMinuteMs) << "the next tick a full minute after the late one";
    EXPECT_EQ(game.day().state().gameMinutes(), minuteBefore + 1) << "one late tick for the minutes due";
}

// The cursor starts on a new day's shop, and Enter on it is a press on that block.
TEST_F(MidendTest, CursorFollowsTheShopAndNextOrderSaysWhereItStands) {
    game.nextOrder();
    EXPECT_EQ(said(), std::vector<std::string>{"No orders"});
    startDay();
    EXPECT_EQ(game.cursor(), Home);
    wakeUntil(2000);
    said();
    game.nextOrder();
    EXPECT_EQ(game.cursor(), Order);
    EXPECT_EQ(said(), std::vector<std::string>{day::englishText(day::describeBlock(game.day(), Order))});
    game.moveCursor(-5, -10);
    EXPECT_EQ(game.cursor(), (Block{1, 1})) << "the grid's edges stop it";
    game.cursorHome();
    EXPECT_EQ(game.cursor(), Home);
}

// The day's news is said once, in order: the start and the first call.
TEST_F(MidendTest, AnnouncementsComeOnceInOrder) {
    startDay();
    wakeUntil(2000);
    const std::vector<std::string> first = said();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], "The day has started");
    EXPECT_TRUE(said().empty()) << "nothing new, nothing said";
}

// Tab walks the usable stops of the active window in the midend's order; the Stop after a day
// gives the Start button the focus, and the front end is told.
TEST_F(MidendTest, TabFollowsTheChainOfUsableStopsAndStopFocusesStart) {
    EXPECT_EQ(game.tab(true), Stop::aboutOk) << "the About window first";
    game.click(Button::aboutOk);
    game.focusMovedTo(std::nullopt);
    std::vector<Stop> seen;
    for (int i = 0; i < 8; ++i) seen.push_back(*game.tab(true));
    // Before a day: no oven, car or target controls, and Exit reads "E&xit".
    EXPECT_EQ(seen, (std::vector<Stop>{Stop::map, Stop::orderBoard, Stop::startPause, Stop::info, Stop::help,
                                       Stop::exitStop, Stop::nextOrder, Stop::map}));
    EXPECT_EQ(game.tab(false), Stop::nextOrder) << "Shift+Tab goes back, round the end";
    startDay();
    wakeUntil(2000);
    game.click(Button::exitStop);  // Stop: the results
    EXPECT_EQ(game.tab(true), Stop::resultsReturn);
    game.click(Button::resultsReturn);
    EXPECT_EQ(frontEnd.focusedTo, std::vector<Stop>{Stop::startPause});
    EXPECT_EQ(game.focus(), Stop::startPause);
}

// The draw list: an order's cell with its count, the shop marker, and the outline on the block
// the focused control acts on (the cursor's for the map, the shop's for Return).
TEST_F(MidendTest, DrawListShowsOrdersTheShopAndTheFocusOutline) {
    startDay();
    wakeUntil(2000);
    const auto has = [](const midend::DrawList& list, const midend::DrawItem& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    const midend::DrawList plain = game.mapDrawing();
    EXPECT_TRUE(has(plain, midend::Fill{day::blockRect(Order), 0x0000C0}));
    EXPECT_TRUE(std::any_of(plain.begin(), plain.end(), [](const midend::DrawItem& i) {
        const auto* t = std::get_if<midend::Text>(&i);
        return t && t->text == "3" && t->rgb == 0xFFFF00;
    }));
    EXPECT_TRUE(has(plain, midend::Fill{day::markerRect(Home), 0x000000}));

    const day::Rect home = day::blockRect(Home);
    const midend::Fill outlineTop{{home.left - 1, home.top - 1, home.width + 2, 2}, 0x000000};
    EXPECT_FALSE(has(plain, outlineTop)) << "no outline without the focus";
    game.focusMovedTo(Stop::map);
    EXPECT_TRUE(has(game.mapDrawing(), outlineTop)) << "the cursor stands on the shop";
    game.focusMovedTo(Stop::returnHome);
    EXPECT_TRUE(has(game.mapDrawing(), outlineTop)) << "Return acts on the shop";
    game.focusMovedTo(Stop::bake);
    EXPECT_EQ(game.mapDrawing(), plain);
}

// The figures a screen reader names are read with their caption, from the picture alone; the
// car's panel, before any day has a message for it, by what it is.
TEST_F(MidendTest, FiguresAreNamedFromThePicture) {
    const auto name = [&](day::El e) {
        return day::englishText(*midend::accessibleName(game.day().elements(), e));
    };
    game.click(Button::aboutOk);
    EXPECT_EQ(name(day::El::carMessage), "Car message");
    startDay();
    EXPECT_EQ(name(day::El::clock), "Time 6:00");
    EXPECT_EQ(name(day::El::readyCount), "Pizzas ready 8");
    EXPECT_EQ(name(day::El::targetText), "Car target (9,10)");
    EXPECT_EQ(name(day::El::carMessage), day::englishText(*game.day().elements()[day::El::carMessage].caption));
    EXPECT_FALSE(midend::accessibleName(game.day().elements(), day::El::goButton)) << "a button is named by its caption";
}

}  // namespace
