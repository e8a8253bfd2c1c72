// Measures full simulated days of random play per second on one core, through the same
// headless game and timer engine the scenario runner uses.
//     day_bench [DAYS] [ROUNDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "headless/random_player.h"

namespace {

struct Round {
    double seconds;
    long days, events, actions, fullDays;
    long long virtualMs;
};

Round playRound(long days, std::uint64_t seed) {
    headless::FixedSeedRandom random(seed);
    long results = 0, fullDays = 0, events = 0;
    // The handler runs only during play, once the game it reads is built.
    headless::HeadlessGame game(
        [&](const headless::Event& e) {
            if (e.kind != headless::Event::Kind::results) return;
            ++results;
            fullDays += game.day().state().clockHour == day::DayEndHour && game.day().state().clockMinute == 0;
        },
        &random);
    game.setAfterEvent([&] { ++events; });
    headless::RandomPlayer player(seed, /*stopsEarly=*/false);  // every day runs to 11:00
    const auto start = std::chrono::steady_clock::now();
    player.play(game, results, days);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return {took.count(), results, events, player.actions(), fullDays, game.now()};
}

}  // namespace

int main(int argc, char** argv) {
    const long days = argc > 1 ? std::atol(argv[1]) : 20000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    std::vector<double> rates;
    for (int i = 0; i < rounds; ++i) {
        const Round r = playRound(days, 1000 + i);
        rates.push_back(r.days / r.seconds);
        std::printf("round %d: %ld days in %.3f s = %.0f days/s; %.0f events and %.0f player actions a day; "
                    "%.0f%% of days ran to 11:00; %.1f virtual minutes a day\n",
                    i + 1, r.days, r.seconds, r.days / r.seconds, double(r.events) / r.days,
                    double(r.actions) / r.days, 100.0 * r.fullDays / r.days, r.virtualMs / 60000.0 / r.days);
    }
    std::sort(rates.begin(), rates.end());
    std::printf("median: %.0f days/s\n", rates[rates.size() / 2]);
}
