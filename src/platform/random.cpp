// The game's random numbers.
#include "random.h"

#include <chrono>

namespace platform {

void SeededRandom::seed() {
    engine_.seed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double SeededRandom::next() {
    double r = uniform_(engine_);
    return r < 1.0 ? r : 0.0;  // some library versions can return exactly 1.0
}

}  // namespace platform
