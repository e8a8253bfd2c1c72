// Each element's caption and flags, and the map's marks, from the day's state.
#include "presentation.h"

namespace day {
namespace {

bool carOut(const DayState& s) { return s.car != CarPhase::waitingAtShop; }

// Go and the target arrows (forGo), or Return: on only while the day runs and the car may act;
// in the idle time between days all stand enabled, hidden.
bool carControlEnabled(const DayState& s, bool forGo) {
    switch (s.phase) {
    case DayPhase::idle: return true;
    case DayPhase::paused: return false;
    case DayPhase::running: break;
    }
    switch (s.car) {
    // A new day finds them on; once the car has driven home they stay off, as the trip left them.
    case CarPhase::waitingAtShop: return s.unitsDriven == 0;
    case CarPhase::loadedAtShop: return forGo;  // the car is at the shop: nothing to return from
    case CarPhase::driving: return false;
    case CarPhase::atCustomer: return true;
    }
    return false;
}

bool insideOvenFrame(El e) {
    return e == El::ovenCountSpinner || e == El::ovenCountText || e == El::bakeButton || e == El::ovenMessage;
}

std::optional<Message> caption(const DayState& s, const DrawState& drawn, El e) {
    switch (e) {
    case El::startPauseButton:
        switch (s.phase) {
        case DayPhase::idle: return worded(MessageId::start);
        case DayPhase::running: return worded(MessageId::pause);
        case DayPhase::paused: return worded(MessageId::restart);
        }
        break;
    case El::exitStopButton:
        return worded(s.dayInProgress() ? MessageId::stop : s.shopPlaced() ? MessageId::exit : MessageId::exitBeforeShop);
    case El::loadCarButton: return worded(MessageId::loadCar);
    case El::goButton: return worded(MessageId::go);
    case El::returnButton: return worded(MessageId::returnHome);
    case El::targetText: return placeFigure(drawn.targetShown);
    case El::ovenCountText: return figure(s.ovenCount);
    case El::bakeButton: return worded(MessageId::bake);
    case El::ovenMessage: return s.ovenMessage.pizzas > 0 ? ovenCaption(s.ovenMessage) : figure("0");
    case El::readyCount: return figure(s.pizzasReady);
    case El::carCount: return figure(s.carPizzas);
    case El::clock:
        return s.shopPlaced() ? clockFigure(s.clockHour, s.clockMinute) : clockFigure(DayStartHour, 0);
    case El::sales: return moneyFigure(s.sales);
    case El::carMessage: return carCaption(s.carMessage);
    case El::targetXSpinner:
    case El::targetYSpinner:
    case El::ovenFrame:
    case El::ovenCountSpinner:
    case El::phonePicture: break;
    }
    return std::nullopt;
}

}  // namespace

ElementFlags elementFlags(const DayState& s, El e) {
    const bool notPaused = s.phase != DayPhase::paused;
    switch (e) {
    case El::loadCarButton: return {s.dayInProgress() && !carOut(s), notPaused};
    case El::goButton:
    case El::targetXSpinner:
    case El::targetYSpinner: return {s.dayInProgress() && carOut(s), carControlEnabled(s, true)};
    case El::returnButton: return {s.dayInProgress() && carOut(s), carControlEnabled(s, false)};
    case El::targetText: return {s.dayInProgress() && carOut(s), true};
    case El::ovenFrame: return {true, s.dayInProgress()};
    case El::ovenCountSpinner:
    case El::bakeButton: return {!s.baking, notPaused};
    case El::ovenCountText: return {!s.baking, true};
    case El::ovenMessage: return {s.baking, true};
    case El::phonePicture: return {!s.phoneClosed, true};
    // Under the classroom lock there is no Exit; Stop stays.
    case El::exitStopButton: return {!s.kiosk || s.dayInProgress(), true};
    case El::startPauseButton:
    case El::readyCount:
    case El::carCount:
    case El::clock:
    case El::sales:
    case El::carMessage: break;
    }
    return {true, true};
}

bool usable(const DayState& s, El e) {
    const ElementFlags flags = elementFlags(s, e);
    return flags.visible && flags.enabled && (!insideOvenFrame(e) || elementFlags(s, El::ovenFrame).enabled);
}

Presentation present(const DayState& s, const DrawState& drawn) {
    Presentation p;
    for (int i = 0; i < ElementCount; ++i) {
        const auto e = static_cast<El>(i);
        const ElementFlags flags = elementFlags(s, e);
        p.elements[e] = {flags.visible, flags.enabled, caption(s, drawn, e)};
    }
    p.marks = mapMarks(s, drawn);
    return p;
}

MapMarks mapMarks(const DayState& s, const DrawState& drawn) {
    MapMarks m;
    if (s.shopPlaced()) m.home = s.home;
    m.car = drawn.carDrawnAt;
    m.carVisible = s.car == CarPhase::driving || s.car == CarPhase::atCustomer;
    m.carPicture = drawn.carHeading;
    m.blank = drawn.lastLostOrder;
    return m;
}

}  // namespace day
