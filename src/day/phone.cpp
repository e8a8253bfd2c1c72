// Phone calls: new orders on free blocks, the order board, and expiry after 60 minutes.
#include <cmath>

#include "day.h"
#include "text.h"

namespace day {

namespace {
int orderSize(int k) {
    if (k < 30) return 1;
    if (k < 50) return 2;
    if (k < 70) return 3;
    if (k < 85) return 4;
    return 5;
}
int draw(Random& r, int n) { return static_cast<int>(std::floor(n * r.next())); }
}  // namespace

void Day::phoneTick() {
    if (s_.gameMinutes() > LastCallMinute) {
        timers_.setEnabled(TimerId::phone, false);
        s_.phoneClosed = true;
        return;
    }
    if (s_.phonePeriodsLeft > 0) {
        const int was = s_.phonePeriodsLeft--;
        if (was > 1) return;
        if (s_.pause.phoneRemainder > 0) {
            timers_.setInterval(TimerId::phone, s_.pause.phoneRemainder);
            return;
        }
    }
    placeOrder();
}

void Day::placeOrder() {
    Block b;
    do {
        b.x = 1 + draw(random_, GridSize);
        b.y = 1 + draw(random_, GridSize);
    } while (s_.orderAt(b) != 0);
    s_.orders.push_back({s_.gameMinutes(), b, orderSize(draw(random_, 100))});
    playSound(Clip::phone, true);
    // The map draws the new order's cell from the open orders.

    const int minute = minuteMs();
    const int wait = roundHalfEven(minute * (1 + 7 * random_.next()));
    s_.phonePeriodsLeft = wait / minute;
    s_.pause.phoneRemainder = wait - minute * s_.phonePeriodsLeft;
    timers_.setInterval(TimerId::phone, minute);
}

// Only the oldest order is looked at, so at most one expires a game minute.
void Day::expireOldestOrder() {
    if (s_.orders.empty()) return;
    const Order oldest = s_.orders.front();
    if (s_.gameMinutes() - oldest.minute <= ExpiryMinutes) return;
    drawn_.lastLostOrder = oldest.block;
    s_.missedPizzas += oldest.pizzas;
    s_.orders.erase(s_.orders.begin());
}

}  // namespace day
