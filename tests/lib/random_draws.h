// A Random fake for tests: the numbers the rules draw, made from the outcome a test wants.
#pragma once

#include <cstddef>
#include <deque>

#include "day/geometry.h"
#include "day/ports.h"
#include "day/rules.h"

namespace test {

// A wait of nearly eight game minutes between two calls: the phone stays quiet while a test
// looks at the calls it has.
inline constexpr int LongWaitMs = 19'825;

// Hands out the numbers for the outcomes asked for, in the order the rules draw them (see
// day::Random), then an even spread, so a whole day of calls still finds free blocks. Asking for
// an outcome the rules cannot make (the shop on the map's edge, six pizzas) throws.
class Draws : public day::Random {
public:
    // Start: the shop on `shop` (2..19 each way), and the first call after `firstCallMs`
    // (0..5000).
    Draws& shopAt(day::Block shop, int firstCallMs = 0);
    // A call from `block` for `pizzas` (1..5), and the next call `nextCallMs` later
    // (2500..20000). The block must be free: the rules would draw again on a taken one.
    Draws& callAt(day::Block block, int pizzas, int nextCallMs = day::GameMinuteMs);

    // Numbers asked for and not yet drawn.
    std::size_t left() const { return script_.size(); }

    void seed() override {}
    double next() override;

private:
    std::deque<double> script_;
    double spread_ = 0.5;
};

}  // namespace test
