// The delivery car: loading, sending it out, calling it home, driving and delivering.
#include <algorithm>

#include "day.h"

namespace day {

namespace {
int sign(int v) { return (v > 0) - (v < 0); }
}

// The car sets off from where it stands: the map shows it there, facing its first leg.
void Day::startDriving(CarMessage message) {
    s_.car = CarPhase::driving;
    s_.carMessage = message;
    drawn_.carDrawnAt = s_.carAt;
    drawn_.carHeading = s_.stepsX != 0 ? CarPicture::eastWest : CarPicture::northSouth;
    timers_.setEnabled(TimerId::car, true);
}

void Day::loadCarClick() {
    if (s_.pizzasReady == 0) return;
    const int load = std::min(s_.pizzasReady, CarCapacity);
    s_.carPizzas += load;
    s_.pizzasReady -= load;
    s_.car = CarPhase::loadedAtShop;
}

// Dispatch: send the car to the target block.
void Day::goClick() {
    s_.stepsX = s_.target.x - s_.carAt.x;
    s_.stepsY = s_.target.y - s_.carAt.y;
    if (s_.stepsX == 0 && s_.stepsY == 0) return;
    startDriving({CarMessage::Kind::goingTo, s_.target});
}

void Day::returnHomeClick() {
    s_.target = s_.home;
    s_.stepsX = s_.home.x - s_.carAt.x;
    s_.stepsY = s_.home.y - s_.carAt.y;
    startDriving({CarMessage::Kind::returning, s_.home});
}

void Day::shopMarkerClick() {
    if (s_.carAt == s_.home) return;
    if (carMayBeCalledHome()) returnHomeClick();
}

void Day::targetSpin(int& coordinate, bool up) {
    if (up ? coordinate >= GridSize : coordinate <= 1) return;
    coordinate += up ? 1 : -1;
    drawn_.targetShown = s_.target;
}

void Day::targetStepRound(int& coordinate) {
    coordinate = coordinate >= GridSize ? 1 : coordinate + 1;
    drawn_.targetShown = s_.target;
}

// One block a tick, east-west first.
void Day::carTick() {
    if (s_.stepsX != 0) {
        ++s_.unitsDriven;
        s_.carAt.x += sign(s_.stepsX);
        s_.stepsX = s_.target.x - s_.carAt.x;
        if (s_.stepsX == 0 && s_.stepsY != 0) drawn_.carHeading = CarPicture::northSouth;
    } else if (s_.stepsY != 0) {
        ++s_.unitsDriven;
        s_.carAt.y += sign(s_.stepsY);
        s_.stepsY = s_.target.y - s_.carAt.y;
    }
    drawn_.carDrawnAt = s_.carAt;
    // The block just left keeps its order cell: the map draws a cell for every open order.
    if (s_.carAt != s_.target) return;

    playSound(Clip::carHorn, true);
    timers_.setEnabled(TimerId::car, false);
    if (s_.carAt == s_.home) {
        s_.car = CarPhase::waitingAtShop;
        s_.carMessage = {CarMessage::Kind::backAtShop, s_.home};
        drawn_.targetShown = s_.target;
        s_.carPizzas = 0;  // what comes home is lost, not put back into the stock
        return;
    }
    arriveAtCustomer();
}

void Day::arriveAtCustomer() {
    s_.car = CarPhase::atCustomer;
    CarMessage message{CarMessage::Kind::atBlock, s_.target};
    const auto order = std::find_if(s_.orders.begin(), s_.orders.end(),
                                    [&](const Order& o) { return o.block == s_.target; });
    if (order == s_.orders.end()) {
        message.outcome = CarMessage::Outcome::noPizzaWanted;
    } else if (s_.carPizzas < order->pizzas) {
        message.outcome = CarMessage::Outcome::notEnoughPizzas;
    } else {
        const int n = order->pizzas;
        const bool late = s_.gameMinutes() - order->minute >= OnTimeLimitMinutes;
        message.outcome = late ? CarMessage::Outcome::deliveredLate : CarMessage::Outcome::deliveredOnTime;
        message.pizzas = n;
        s_.sales += n * (late ? LatePrice : OnTimePrice);
        (late ? s_.latePizzas : s_.onTimePizzas) += n;
        s_.carPizzas -= n;
        // The order leaves the board and the map with its own entry, even when another order
        // was phoned in the same minute.
        s_.orders.erase(order);
    }
    s_.carMessage = message;
}

}  // namespace day
