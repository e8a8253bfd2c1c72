// Thousands of days of random play, with the game's books checked after every handler.
// CRUSTOPOLIS_SOAK_DAYS sets how many days (CI's sanitizer run plays 10,000).
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "headless/random_player.h"

namespace {

using day::DayState;

long soakDays() {
    const char* env = std::getenv("CRUSTOPOLIS_SOAK_DAYS");
    return env ? std::atol(env) : 2000;
}

// Follows the pizzas of a day: every baked pizza is ready, in the car, delivered, or lost (in
// the car when it came home, or over the 20 the shop can hold).
class Books {
public:
    explicit Books(const headless::HeadlessGame& game) : game_(game) {}

    void check() {
        const DayState& s = game_.day().state();
        if (s.dayInProgress() && !inDay_) lost_ = 0;  // a new day
        inDay_ = s.dayInProgress();
        if (inDay_) {
            // Arrived home this tick (not just driving across the shop's block on the way elsewhere).
            const bool cameHome = s.carAt == s.home && s.target == s.home && last_.carAt != s.carAt &&
                                  !game_.timers().enabled(day::TimerId::car);
            if (cameHome && last_.dayInProgress()) lost_ += last_.carPizzas;
            const int newlyBaked = s.pizzasBaked - last_.pizzasBaked;
            if (newlyBaked > 0 && last_.dayInProgress()) lost_ += last_.pizzasReady + newlyBaked - s.pizzasReady;
            const int delivered = s.onTimePizzas + s.latePizzas;
            ASSERT_EQ(s.pizzasBaked, s.pizzasReady + s.carPizzas + delivered + lost_) << where();
        }
        last_ = s;
        checkLedger(s);
        checkControlsFollowThePhases();
    }

private:
    std::string where() const { return "at t=" + std::to_string(game_.now()); }

    void checkLedger(const DayState& s) {
        ASSERT_EQ(s.sales, 10 * s.onTimePizzas + 5 * s.latePizzas) << where();
        for (int v : {s.sales, s.onTimePizzas, s.latePizzas, s.missedPizzas, s.pizzasBaked, s.unitsDriven,
                      s.phonePeriodsLeft, s.bakeTicksLeft, s.ovenCount, s.carPizzas, s.pizzasReady,
                      s.pause.phoneRemainder}) {
            ASSERT_GE(v, 0) << where();
            ASSERT_LE(v, 32767) << where();
        }
        ASSERT_LE(s.pizzasReady, 20) << where();
        ASSERT_LE(s.carPizzas, 10) << where();
        ASSERT_LE(s.ovenCount, 8) << where();
        if (!s.shopPlaced()) return;  // before the first day
        for (int c : {s.carAt.x, s.carAt.y, s.target.x, s.target.y}) {
            ASSERT_GE(c, 1) << where();
            ASSERT_LE(c, 20) << where();
        }
        // One order a block, never on the shop, oldest call first, each with its board entry.
        std::set<std::pair<int, int>> blocks;
        int lastMinute = 0;
        for (const day::Order& o : s.orders) {
            ASSERT_TRUE(blocks.insert({o.block.x, o.block.y}).second) << where() << " two orders on one block";
            ASSERT_NE(o.block, s.home) << where();
            ASSERT_GE(o.pizzas, 1) << where();
            ASSERT_LE(o.pizzas, 5) << where();
            ASSERT_GE(o.minute, lastMinute) << where();
            lastMinute = o.minute;
        }
        ASSERT_EQ(game_.day().board().size(), s.orders.size()) << where();
    }

    // The buttons a player sees agree with the phases: the car goes out loaded or from a
    // customer, comes home from a customer, is loaded at the shop; the oven takes a batch while
    // it stands free; and nothing of the car or the oven while the day is not running.
    void checkControlsFollowThePhases() {
        const day::Day& d = game_.day();
        const day::DayState& s = d.state();
        if (d.windows().resultsWindow != day::WindowState::notLoaded) return;  // Stop is half done
        using day::CarPhase;
        using day::El;
        // The flags alone, as the windows get them: the captions would cost more than the day.
        const auto usable = [&](El e) { return day::usable(s, e); };
        const bool running = s.phase == day::DayPhase::running;
        const bool mayGo = running && (s.car == CarPhase::loadedAtShop || s.car == CarPhase::atCustomer);
        ASSERT_EQ(usable(El::goButton), mayGo) << where();
        ASSERT_EQ(usable(El::targetXSpinner), mayGo) << where();
        ASSERT_EQ(usable(El::returnButton), running && s.car == CarPhase::atCustomer) << where();
        ASSERT_EQ(usable(El::loadCarButton), running && s.car == CarPhase::waitingAtShop) << where();
        ASSERT_EQ(usable(El::bakeButton), running && !s.baking) << where();
    }

    const headless::HeadlessGame& game_;
    DayState last_;
    int lost_ = 0;
    bool inDay_ = false;
};

TEST(Soak, TheBooksBalanceAfterEveryEventOfThousandsOfRandomDays) {
    const long days = soakDays();
    const long perGame = 50;  // a fresh program now and then, so start-up is played too
    for (long played = 0, seed = 1; played < days; played += perGame, ++seed) {
        headless::FixedSeedRandom random(seed);
        long results = 0;
        headless::HeadlessGame game([&](const headless::Event& e) { results += e.kind == headless::Event::Kind::results; }, &random);
        Books books(game);
        bool failed = false;
        game.setAfterEvent([&] {
            if (failed) return;
            books.check();
            failed = ::testing::Test::HasFatalFailure();
        });
        headless::RandomPlayer player(seed * 7919);
        player.play(game, results, std::min(perGame, days - played));
        ASSERT_FALSE(failed) << "game seed " << seed;
        ASSERT_FALSE(game.exited());
    }
}

}  // namespace
