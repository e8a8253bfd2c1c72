// The pizza oven: choose a batch of up to eight, bake it for eleven game minutes.
#include "day.h"

namespace day {

void Day::ovenCountSpin(bool up) {
    if (up ? s_.ovenCount >= OvenCapacity : s_.ovenCount <= 0) return;
    s_.ovenCount += up ? 1 : -1;
}

void Day::bakeClick() {
    if (s_.ovenCount == 0) return;
    s_.baking = true;
    s_.bakeTicksLeft = BakeTicks - 1;  // the batch comes out on the tick that finds none left
    timers_.setInterval(TimerId::oven, minuteMs());
    s_.ovenMessage = {s_.ovenCount, s_.gameMinutes() + BakeTicks};
    timers_.setEnabled(TimerId::oven, true);
}

void Day::ovenTick() {
    if (s_.bakeTicksLeft > 0) {
        --s_.bakeTicksLeft;
        return;
    }
    timers_.setEnabled(TimerId::oven, false);
    s_.baking = false;
    s_.pizzasReady += s_.ovenCount;
    s_.pizzasBaked += s_.ovenCount;
    if (s_.pizzasReady > ShelfCapacity) s_.pizzasReady = ShelfCapacity;  // the surplus is lost but counts as baked
    playSound(Clip::ovenBell, true);
    s_.ovenCount = 0;
}

}  // namespace day
