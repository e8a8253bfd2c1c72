// Thousands of days of random play, with the game's books checked after every handler.
// CRUSTOPOLIS_SOAK_DAYS sets how many days (CI's sanitizer run plays 10,000).
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "day/order_board.h"
#include "random_player.h"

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
    explicit Books(const sim::HeadlessGame& game) : game_(game) {}

    void check() {
        const DayState& s = game_.day().state();
        if (s.DayInProgress && !inDay_) lost_ = 0;  // a new day
        inDay_ = s.DayInProgress;
        if (inDay_) {
            // Arrived home this tick (not just driving across the shop's block on the way elsewhere).
            const bool cameHome = s.CarX == s.HomeX && s.CarY == s.HomeY && s.TargetX == s.HomeX &&
                                  s.TargetY == s.HomeY && !(last_.CarX == s.CarX && last_.CarY == s.CarY) &&
                                  !game_.timers().enabled(day::TimerId::timCar);
            if (cameHome && last_.DayInProgress) lost_ += last_.CarPizzas;
            const int newlyBaked = s.PizzasBaked - last_.PizzasBaked;
            if (newlyBaked > 0 && s.RunState != 0 && last_.DayInProgress)
                lost_ += last_.PizzasReady + newlyBaked - s.PizzasReady;
            const int delivered = s.OnTimePizzas + s.LatePizzas;
            ASSERT_EQ(s.PizzasBaked, s.PizzasReady + s.CarPizzas + delivered + lost_) << where();
        }
        last_ = s;
        checkLedger(s);
    }

private:
    std::string where() const { return "at t=" + std::to_string(game_.now()); }

    void checkLedger(const DayState& s) {
        ASSERT_EQ(s.Sales, 10 * s.OnTimePizzas + 5 * s.LatePizzas) << where();
        for (int v : {s.Sales, s.OnTimePizzas, s.LatePizzas, s.MissedPizzas, s.PizzasBaked, s.UnitsDriven,
                      s.PhonePeriodsLeft, s.BakeTicksLeft, s.OvenCount, s.CarPizzas, s.PizzasReady,
                      s.Pause.PhoneRemainder}) {
            ASSERT_GE(v, 0) << where();
            ASSERT_LE(v, 32767) << where();
        }
        ASSERT_LE(s.PizzasReady, 20) << where();
        ASSERT_LE(s.CarPizzas, 10) << where();
        ASSERT_LE(s.OvenCount, 8) << where();
        if (s.DayInProgress == 0 && s.HomeX == 0) return;  // before the first day
        for (int c : {s.CarX, s.CarY, s.TargetX, s.TargetY}) {
            ASSERT_GE(c, 1) << where();
            ASSERT_LE(c, 20) << where();
        }
        // Every entry on the board matches one open order, and every open order has one entry.
        std::set<std::pair<int, int>> listed;
        for (const std::string& entry : game_.day().board()) {
            ASSERT_EQ(entry.size(), 20u);
            const day::EntryFields f = day::readEntry(entry);
            ASSERT_GT(s.Orders(f.x, f.y), 0) << where() << " entry '" << entry << "' has no order";
            ASSERT_EQ(s.OrderTime(f.x, f.y), f.time) << where() << " entry '" << entry << "'";
            ASSERT_TRUE(listed.insert({f.x, f.y}).second) << where() << " two entries for " << entry;
        }
        std::size_t open = 0;
        for (int x = 1; x <= day::GridSize; ++x)
            for (int y = 1; y <= day::GridSize; ++y) open += s.Orders(x, y) > 0;
        ASSERT_EQ(open, listed.size()) << where() << " an open order is missing from the board";
    }

    const sim::HeadlessGame& game_;
    DayState last_;
    int lost_ = 0;
    bool inDay_ = false;
};

TEST(Soak, TheBooksBalanceAfterEveryEventOfThousandsOfRandomDays) {
    const long days = soakDays();
    const long perGame = 50;  // a fresh program now and then, so start-up is played too
    for (long played = 0, seed = 1; played < days; played += perGame, ++seed) {
        sim::FixedSeedRandom random(seed);
        long results = 0;
        sim::HeadlessGame game([&](const sim::Event& e) { results += e.kind == sim::Event::Kind::results; }, &random);
        Books books(game);
        bool failed = false;
        game.setAfterEvent([&] {
            if (failed) return;
            books.check();
            failed = ::testing::Test::HasFatalFailure();
        });
        sim::RandomPlayer player(seed * 7919);
        player.play(game, results, std::min(perGame, days - played));
        ASSERT_FALSE(failed) << "game seed " << seed;
        ASSERT_FALSE(game.exited());
    }
}

}  // namespace
