// A seeded random player: plays whole days by pressing, spinning, clicking and waiting at
// random, as a restless child might. Used by the soak test and the benchmark.
#pragma once

#include <cstdint>

#include "headless_game.h"

namespace headless {

// A small, fast generator (splitmix64): plenty for random play, and cheap enough that the
// benchmark measures the game rather than the player.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}
    std::uint64_t operator()() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    double unit() { return static_cast<double>((*this)() >> 11) * 0x1.0p-53; }  // in [0, 1)

private:
    std::uint64_t state_;
};

// The game's random numbers from a fixed seed, so a failing day can be replayed.
class FixedSeedRandom : public day::Random {
public:
    explicit FixedSeedRandom(std::uint64_t seed) : rng_(seed) {}
    void seed() override {}
    double next() override { return rng_.unit(); }

private:
    SplitMix rng_;
};

class RandomPlayer {
public:
    // stopsEarly: whether the player sometimes stops a day before 11:00.
    explicit RandomPlayer(std::uint64_t seed, bool stopsEarly = true) : rng_(seed), stopsEarly_(stopsEarly) {}
    // Plays until the game's results window has been shown `days` more times.
    void play(HeadlessGame& game, const long& resultsShown, long days);
    long actions() const { return actions_; }

private:
    void act(HeadlessGame& game);
    int uniform(int lo, int hi) { return lo + static_cast<int>(rng_() % static_cast<std::uint64_t>(hi - lo + 1)); }

    SplitMix rng_;
    bool stopsEarly_;
    long actions_ = 0;
};

}  // namespace headless
