// Phone calls: new orders on free blocks, the order board, and expiry after 60 minutes.
#include <cmath>

#include "day.h"
#include "order_board.h"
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

void Day::timPhoneTimer() {
    if (s_.ClockHour == 10 && s_.ClockMinute > 30) {  // no calls after 10:30
        timers_.setEnabled(TimerId::timPhone, false);
        el_.show(El::imgPhone, false);
        return;
    }
    if (s_.PhonePeriodsLeft > 0) {
        const int was = s_.PhonePeriodsLeft--;
        if (was > 1) return;
        if (s_.Pause.PhoneRemainder > 0) {
            timers_.setInterval(TimerId::timPhone, s_.Pause.PhoneRemainder);
            return;
        }
    }
    placeOrder();
}

void Day::placeOrder() {
    int x, y;
    do {
        x = 1 + draw(random_, 20);
        y = 1 + draw(random_, 20);
    } while (s_.Orders(x, y) != 0);
    const int size = orderSize(draw(random_, 100));
    s_.Orders(x, y) = size;
    std::string entry = OrderBoardEntry(el_.caption(El::lblClock), x, y, size);
    s_.OrderTime(x, y) = readEntry(entry).time;
    lstPizza_.push_back(std::move(entry));
    fx_.redisplay();
    PlaySoundClip(Clip::phone, s_.PhoneSound, true);
    // The map draws the new order's cell from the board.

    const int h = roundHalfEven(2500 * (1 + 7 * random_.next()));
    s_.PhonePeriodsLeft = h / 2500;
    s_.Pause.PhoneRemainder = h - 2500 * s_.PhonePeriodsLeft;
    timers_.setInterval(TimerId::timPhone, 2500);
}

void Day::expireOldestOrder() {
    if (lstPizza_.empty()) return;
    const EntryFields first = readEntry(lstPizza_.front());
    if (gameMinutes() - first.time <= 60) return;
    BlankOutCell(first.x, first.y);
    s_.MissedPizzas += s_.Orders(first.x, first.y);
    s_.Orders(first.x, first.y) = 0;
    lstPizza_.erase(lstPizza_.begin());
}

}  // namespace day
