// Random number sources for the rules: the game's clock-seeded generator, and a scripted queue
// for the runner and the tests.
#pragma once

#include <deque>
#include <random>
#include <stdexcept>

#include "day/ports.h"

namespace platform {

// Seeded once from the system clock when the main window loads.
class SeededRandom : public day::Random {
public:
    void seed() override;
    double next() override;

private:
    std::mt19937_64 engine_{0};
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};

struct EmptyRandomQueue : std::runtime_error {
    EmptyRandomQueue() : std::runtime_error("the random queue is empty") {}
};

// Numbers handed out in the order they were added; drawing from an empty queue throws.
class ScriptedRandom : public day::Random {
public:
    void seed() override {}
    double next() override {
        if (queue_.empty()) throw EmptyRandomQueue();
        double r = queue_.front();
        queue_.pop_front();
        return r;
    }
    void push(double r) { queue_.push_back(r); }
    std::size_t size() const { return queue_.size(); }

private:
    std::deque<double> queue_;
};

}  // namespace platform
