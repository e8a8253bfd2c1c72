// The game's state record: typed values that every caption, the order board and the map are
// made from. Nothing here is ever read back from a text.
#pragma once

#include <optional>
#include <vector>

#include "geometry.h"
#include "messages.h"
#include "rules.h"

namespace day {

// An open order: when the call came, where, and how many pizzas.
struct Order {
    int minute;  // minutes since midnight
    Block block;
    int pizzas;  // 1..5
    bool operator==(const Order&) const = default;
};

enum class DayPhase { idle, running, paused };

// Where the car is in its round: waiting at the shop to be loaded, loaded at the shop, on the
// road, or standing at a customer's block.
enum class CarPhase { waitingAtShop, loadedAtShop, driving, atCustomer };

// Which way the car faces on the map: east-west or north-south (none before its first trip).
enum class CarPicture { none, eastWest, northSouth };

// What Pause saved to restore at Resume: the timers that were running.
struct PauseMemory {
    bool carTimerWasOn = false;
    bool bakeTimerWasOn = false;
    int phoneRemainder = 0;  // ms, under a game minute (0..2499 at the game's pace): the last, partial part of the wait for a call
};

// What the windows last drew where the rules decide it once and it then stays: the target
// arrows' block, and the car's and the blank cover's places on the map. Kept beside the day's
// state, not in it: it is the picture's memory, which the press rule reads (what lies on top).
struct DrawState {
    // The target as the target arrows last showed it: they show a new day's shop, each step,
    // and the shop again when the car is back, but not a block chosen on the map.
    Block targetShown{GridSize, GridSize};
    // Where the map last drew the car and the blank cover: they stay there, the car hidden,
    // until moved again, also from one day to the next.
    std::optional<Block> carDrawnAt;
    CarPicture carHeading = CarPicture::none;
    std::optional<Block> lastLostOrder;
};

struct DayState {
    DayPhase phase = DayPhase::idle;
    CarPhase car = CarPhase::waitingAtShop;
    bool baking = false;  // a batch is in the oven
    int clockHour = 0, clockMinute = 0;
    std::vector<Order> orders;  // the order board: open orders, oldest call first
    Block home{0, 0};           // (0, 0) until the first day places the shop
    Block carAt{0, 0};
    Block target{0, 0};
    int stepsX = 0, stepsY = 0;  // blocks still to drive, signed
    int sales = 0;
    int onTimePizzas = 0, latePizzas = 0, missedPizzas = 0;
    int pizzasBaked = 0;
    int unitsDriven = 0;
    int phonePeriodsLeft = 0;  // whole game minutes before the next call
    int bakeTicksLeft = 0;
    int ovenCount = 0;
    int carPizzas = 0;
    int pizzasReady = 0;
    PauseMemory pause;
    CarMessage carMessage;    // what the car message says
    OvenMessage ovenMessage;  // what the oven says while a batch bakes (none at a day's start)
    bool phoneClosed = false;  // no more calls today
    // The classroom lock, chosen for the run: no Exit between days and no web site.
    bool kiosk = false;

    bool dayInProgress() const { return phase != DayPhase::idle; }
    int gameMinutes() const { return clockHour * 60 + clockMinute; }
    bool shopPlaced() const { return home.x != 0; }
    // What a block holds: -1 the shop, the pizzas of its open order, or 0.
    int orderAt(Block b) const;
    const Order* findOrder(Block b) const;
};

}  // namespace day
