// The inverse of the rules' draws: from a wanted block, size or wait to the number that gives it.
#include "random_draws.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace test {

namespace {

// The lowest k = floor(100 r) of each order size, one pizza to five.
constexpr int SizeBandStart[day::MaxOrderPizzas] = {0, 30, 50, 70, 85};

void check(bool ok, const std::string& what) {
    if (!ok) throw std::out_of_range("the rules never draw " + what);
}

// The middle of the k-th of n equal cells of [0, 1), so floor(n r) is k whatever the rounding.
double cell(int k, int n) { return (k + 0.5) / n; }

// The r for which round(span r) is ms; the top of the range needs an r just below 1.
double share(int ms, int span) {
    return std::min(static_cast<double>(ms) / span, std::nextafter(1.0, 0.0));
}

}  // namespace

Draws& Draws::shopAt(day::Block shop, int firstCallMs) {
    const auto onShopRange = [](int c) { return c >= 2 && c <= day::GridSize - 1; };
    check(onShopRange(shop.x) && onShopRange(shop.y),
          "a shop on (" + std::to_string(shop.x) + "," + std::to_string(shop.y) + ")");
    check(firstCallMs >= 0 && firstCallMs <= day::FirstCallMaxMs,
          "a first call after " + std::to_string(firstCallMs) + " ms");
    script_.push_back(cell(shop.x - 2, day::GridSize - 2));
    script_.push_back(cell(shop.y - 2, day::GridSize - 2));
    script_.push_back(share(firstCallMs, day::FirstCallMaxMs));
    return *this;
}

Draws& Draws::callAt(day::Block block, int pizzas, int nextCallMs) {
    const auto onMap = [](int c) { return c >= 1 && c <= day::GridSize; };
    check(onMap(block.x) && onMap(block.y),
          "a call from (" + std::to_string(block.x) + "," + std::to_string(block.y) + ")");
    check(pizzas >= 1 && pizzas <= day::MaxOrderPizzas, "an order of " + std::to_string(pizzas));
    constexpr int longest = 8 * day::GameMinuteMs;
    check(nextCallMs >= day::GameMinuteMs && nextCallMs <= longest,
          "a wait of " + std::to_string(nextCallMs) + " ms between calls");
    script_.push_back(cell(block.x - 1, day::GridSize));
    script_.push_back(cell(block.y - 1, day::GridSize));
    script_.push_back(cell(SizeBandStart[pizzas - 1], 100));
    script_.push_back(share(nextCallMs - day::GameMinuteMs, longest - day::GameMinuteMs));
    return *this;
}

double Draws::next() {
    if (!script_.empty()) {
        const double r = script_.front();
        script_.pop_front();
        return r;
    }
    spread_ = std::fmod(spread_ + 0.6180339887, 1.0);  // the golden ratio's steps fill [0, 1) evenly
    return spread_;
}

}  // namespace test
