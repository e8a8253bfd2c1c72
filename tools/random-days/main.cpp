// crustopolis-random-days: plays DAYS days of the soak's random player from SEED and prints what
// the game asked of the machine, with a snapshot after each day's results, as JSON Lines. Built
// natively and for WebAssembly, the two must print the same bytes.
#include <cstdlib>
#include <iostream>
#include <string>

#include "headless/json.h"
#include "headless/random_player.h"

int main(int argc, char** argv) {
    char* end = nullptr;
    const long seed = argc == 3 ? std::strtol(argv[1], &end, 10) : -1;
    const bool seedOk = end && *end == '\0' && seed >= 0;
    const long days = argc == 3 ? std::strtol(argv[2], &end, 10) : -1;
    if (!seedOk || *end != '\0' || days < 0) {
        std::cerr << "usage: crustopolis-random-days SEED DAYS   (whole numbers, 0 or more)\n";
        return 2;
    }
    headless::FixedSeedRandom random(static_cast<std::uint64_t>(seed));
    long results = 0;
    const headless::HeadlessGame* played = nullptr;
    headless::HeadlessGame game(
        [&](const headless::Event& e) {
            std::cout << headless::eventJson(e) << '\n';
            if (e.kind != headless::Event::Kind::results) return;
            ++results;
            std::cout << headless::snapshotJson(*played) << '\n';
        },
        &random);
    played = &game;
    headless::RandomPlayer player(static_cast<std::uint64_t>(seed) * 7919);
    player.play(game, results, days);
    std::cout << headless::snapshotJson(game) << '\n';
    return 0;
}
