// The delivery car: loading, sending it out, calling it home, driving and delivering.
#include <algorithm>

#include "day.h"
#include "text.h"

namespace day {

namespace {
int sign(int v) { return (v > 0) - (v < 0); }
}

// The car message keeps its value for the windows and its English text as the caption.
void Day::tellCar(CarMessage message) {
    s_.carMessage = message;
    el_.setCaption(El::carMessage, carMessageText(message));
}

void Day::loadCarClick() {
    if (s_.pizzasReady == 0) return;
    const int load = std::min(s_.pizzasReady, CarCapacity);
    s_.carPizzas += load;
    s_.pizzasReady -= load;
    s_.car = CarPhase::loadedAtShop;
    el_.setCaption(El::readyCount, countText(s_.pizzasReady));
    el_.setCaption(El::carCount, countText(s_.carPizzas));
    el_.show(El::loadCarButton, false);
    el_.show(El::goButton);
    el_.enable(El::goButton);
    el_.show(El::returnButton);
    el_.enable(El::returnButton, false);  // the car is at home
    for (El e : {El::targetXSpinner, El::targetYSpinner}) {
        el_.show(e);
        el_.enable(e);
    }
    el_.show(El::targetText);
}

// Dispatch: send the car to the target block.
void Day::goClick() {
    s_.stepsX = s_.target.x - s_.carAt.x;
    s_.stepsY = s_.target.y - s_.carAt.y;
    if (s_.stepsX == 0 && s_.stepsY == 0) return;
    s_.car = CarPhase::driving;
    for (El e : {El::goButton, El::returnButton, El::targetXSpinner, El::targetYSpinner}) el_.enable(e, false);
    marks_.carVisible = true;
    tellCar({CarMessage::Kind::goingTo, s_.target});
    placeCarPicture(s_.carAt);
    marks_.carPicture = s_.stepsX != 0 ? CarPicture::eastWest : CarPicture::northSouth;
    timers_.setEnabled(TimerId::car, true);
}

void Day::returnHomeClick() {
    s_.car = CarPhase::driving;
    for (El e : {El::goButton, El::returnButton, El::targetXSpinner, El::targetYSpinner}) el_.enable(e, false);
    marks_.carVisible = true;
    tellCar({CarMessage::Kind::returning, s_.home});
    placeCarPicture(s_.carAt);
    s_.target = s_.home;
    s_.stepsX = s_.home.x - s_.carAt.x;
    s_.stepsY = s_.home.y - s_.carAt.y;
    marks_.carPicture = s_.home.x == s_.carAt.x ? CarPicture::northSouth : CarPicture::eastWest;
    timers_.setEnabled(TimerId::car, true);
}

void Day::shopMarkerClick() {
    if (s_.carAt == s_.home) return;
    if (carMayBeCalledHome()) returnHomeClick();
}

void Day::targetSpin(int& coordinate, bool up) {
    if (up ? coordinate >= GridSize : coordinate <= 1) return;
    coordinate += up ? 1 : -1;
    el_.setCaption(El::targetText, coordText(s_.target));
    fx_.redisplay();
}

// One block a tick, east-west first.
void Day::carTick() {
    if (s_.stepsX != 0) {
        ++s_.unitsDriven;
        s_.carAt.x += sign(s_.stepsX);
        s_.stepsX = s_.target.x - s_.carAt.x;
        if (s_.stepsX == 0 && s_.stepsY != 0) marks_.carPicture = CarPicture::northSouth;
    } else if (s_.stepsY != 0) {
        ++s_.unitsDriven;
        s_.carAt.y += sign(s_.stepsY);
        s_.stepsY = s_.target.y - s_.carAt.y;
    }
    placeCarPicture(s_.carAt);
    // The block just left keeps its order cell: the map draws a cell for every open order.
    if (s_.carAt != s_.target) return;

    playSound(Clip::carHorn, true);
    timers_.setEnabled(TimerId::car, false);
    if (s_.carAt == s_.home) {
        s_.car = CarPhase::waitingAtShop;
        tellCar({CarMessage::Kind::backAtShop, s_.home});
        marks_.carVisible = false;
        el_.setCaption(El::targetText, coordText(s_.target));
        s_.carPizzas = 0;  // what comes home is lost, not put back into the stock
        el_.setCaption(El::carCount, countText(s_.carPizzas));
        for (El e : {El::targetXSpinner, El::targetYSpinner, El::targetText, El::goButton, El::returnButton}) el_.show(e, false);
        el_.show(El::loadCarButton);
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
        el_.setCaption(El::sales, moneyText(s_.sales));
        s_.carPizzas -= n;
        el_.setCaption(El::carCount, countText(s_.carPizzas));
        // The order leaves the board and the map with its own entry, even when another order
        // was phoned in the same minute.
        s_.orders.erase(order);
    }
    tellCar(message);
    for (El e : {El::goButton, El::returnButton, El::targetXSpinner, El::targetYSpinner}) el_.enable(e);
}

}  // namespace day
