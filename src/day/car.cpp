// The delivery car: loading, sending it out, calling it home, driving and delivering.
#include "day.h"
#include "order_board.h"
#include "text.h"

namespace day {

namespace {
int sign(int v) { return (v > 0) - (v < 0); }
}

void Day::cmdLoadClick() {
    if (s_.PizzasReady == 0) return;
    const int load = s_.PizzasReady < 10 ? s_.PizzasReady : 10;
    s_.CarPizzas += load;
    s_.PizzasReady -= load;
    el_.setCaption(El::lblReady, countText(s_.PizzasReady));
    el_.setCaption(El::lblCarPizzas, countText(s_.CarPizzas));
    el_.show(El::cmdLoad, false);
    el_.show(El::cmdGo);
    el_.enable(El::cmdGo);
    el_.show(El::cmdReturn);
    el_.enable(El::cmdReturn, false);  // the car is at home
    for (El e : {El::spnX, El::spnY}) {
        el_.show(e);
        el_.enable(e);
    }
    el_.show(El::lblXY);
}

// Dispatch: send the car to (TargetX, TargetY).
void Day::cmdGoClick() {
    s_.StepsX = s_.TargetX - s_.CarX;
    s_.StepsY = s_.TargetY - s_.CarY;
    if (s_.StepsX == 0 && s_.StepsY == 0) return;
    for (El e : {El::cmdGo, El::cmdReturn, El::spnX, El::spnY}) el_.enable(e, false);
    marks_.carVisible = true;
    el_.setCaption(El::lblCar, "Car Going To:\r" + CoordText(s_.TargetX, s_.TargetY));
    PlaceCarPicture(s_.CarX, s_.CarY);
    marks_.carPicture = s_.StepsX != 0 ? CarPicture::imgHoriz : CarPicture::imgVert;
    timers_.setEnabled(TimerId::timCar, true);
}

void Day::cmdReturnClick() {
    for (El e : {El::cmdGo, El::cmdReturn, El::spnX, El::spnY}) el_.enable(e, false);
    marks_.carVisible = true;
    el_.setCaption(El::lblCar, "Car Returning\rTo Crustopolis:\r" + s_.HomeText);
    PlaceCarPicture(s_.CarX, s_.CarY);
    s_.TargetX = s_.HomeX;
    s_.TargetY = s_.HomeY;
    s_.StepsX = s_.HomeX - s_.CarX;
    s_.StepsY = s_.HomeY - s_.CarY;
    marks_.carPicture = s_.HomeX == s_.CarX ? CarPicture::imgVert : CarPicture::imgHoriz;
    timers_.setEnabled(TimerId::timCar, true);
}

void Day::lblHomeClick() {
    if (s_.CarX == s_.HomeX && s_.CarY == s_.HomeY) return;
    if (el_.usable(El::cmdReturn)) cmdReturnClick();
}

void Day::spnTargetSpin(int& coordinate, bool up) {
    if (up ? coordinate >= GridSize : coordinate <= 1) return;
    coordinate += up ? 1 : -1;
    el_.setCaption(El::lblXY, CoordText(s_.TargetX, s_.TargetY));
    fx_.redisplay();
}

void Day::timCarTimer() {
    if (s_.StepsX != 0) {
        ++s_.UnitsDriven;
        s_.CarX += sign(s_.StepsX);
        s_.StepsX = s_.TargetX - s_.CarX;
        if (s_.StepsX == 0 && s_.StepsY != 0) marks_.carPicture = CarPicture::imgVert;
    } else if (s_.StepsY != 0) {
        ++s_.UnitsDriven;
        s_.CarY += sign(s_.StepsY);
        s_.StepsY = s_.TargetY - s_.CarY;
    }
    PlaceCarPicture(s_.CarX, s_.CarY);
    // The block just left keeps its order cell: the map draws a cell for every board entry.
    if (s_.CarX != s_.TargetX || s_.CarY != s_.TargetY) return;

    PlaySoundClip(Clip::carbeep, s_.CarBeepSound, true);
    timers_.setEnabled(TimerId::timCar, false);
    if (s_.CarX == s_.HomeX && s_.CarY == s_.HomeY) {
        el_.setCaption(El::lblCar, "Car at Crustopolis\r" + s_.HomeText);
        marks_.carVisible = false;
        el_.setCaption(El::lblXY, CoordText(s_.TargetX, s_.TargetY));
        s_.CarPizzas = 0;  // what comes home is lost, not put back into the stock
        el_.setCaption(El::lblCarPizzas, "0");
        for (El e : {El::spnX, El::spnY, El::lblXY, El::cmdGo, El::cmdReturn}) el_.show(e, false);
        el_.show(El::cmdLoad);
        return;
    }
    arriveAtCustomer();
}

void Day::arriveAtCustomer() {
    std::string message = "Car at " + CoordText(s_.TargetX, s_.TargetY);
    const int n = s_.Orders(s_.TargetX, s_.TargetY);
    if (n == 0) {
        message += "\rNo Pizza Wanted";
    } else if (n > 0 && s_.CarPizzas < n) {
        message += "\rNot Enough Pizzas";
    } else if (n > 0) {
        message += "\rDelivered" + signedText(n) + " Pizza" + (n != 1 ? "s" : "");
        const bool late = gameMinutes() - s_.OrderTime(s_.TargetX, s_.TargetY) >= 32;
        message += late ? "\rLate Delivery!" : "\rOn-Time Delivery";
        s_.Sales += n * (late ? 5 : 10);
        (late ? s_.LatePizzas : s_.OnTimePizzas) += n;
        el_.setCaption(El::lblSold, moneyText(s_.Sales));
        s_.CarPizzas -= n;
        el_.setCaption(El::lblCarPizzas, countText(s_.CarPizzas));
        s_.Orders(s_.TargetX, s_.TargetY) = 0;
        removeDeliveredEntry();
    }
    el_.setCaption(El::lblCar, message);
    for (El e : {El::cmdGo, El::cmdReturn, El::spnX, El::spnY}) el_.enable(e);
}

// Removes the delivered order's entry: the first whose time and location both match. Two orders
// can share a minute, so the time alone could take another order's entry off the board.
void Day::removeDeliveredEntry() {
    const int time = s_.OrderTime(s_.TargetX, s_.TargetY);
    for (auto it = lstPizza_.begin(); it != lstPizza_.end(); ++it) {
        const EntryFields f = readEntry(*it);
        if (f.time == time && f.x == s_.TargetX && f.y == s_.TargetY) {
            lstPizza_.erase(it);
            return;
        }
    }
}

}  // namespace day
