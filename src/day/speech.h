// What a screen reader says about the day, as messages made from the day's typed state: a block
// of the map, an order board entry, and the short sentences that tell the day as it happens.
#pragma once

#include <vector>

#include "day.h"

namespace day {

// "block 6, 5"
Message blockName(Block b);
// Where the map's cursor stands, briefly: "6, 5: order, 5 pizzas, phoned 6:09", "9, 10: your
// shop", "1, 1: empty".
Message describeBlock(const Day& day, Block b);
// An order board entry as it is read: "6:05, block 12, 3, 2 pizzas".
Message spokenOrder(const Order& order);

// What the status keys ask about; each answer is one sentence from the day's state.
enum class Status {
    clock,  // the game's time
    car,    // where the car is, where it goes, and how many pizzas it carries
    oven,   // what bakes and when it comes out, and the pizzas ready at the shop
    phase,  // whether the day has started, runs or is paused
};
Message statusReport(const Day& day, Status what);

// What the announcements compare from one moment of the day to the next.
struct DayDigest {
    std::vector<Order> orders;  // the open orders, oldest call first
    DayPhase phase = DayPhase::idle;
    bool dayRunning = false;
    bool resultsShown = false;  // the day has ended and its results are on screen
    bool carHomeEmpty = false;  // at the shop, waiting to be loaded
    Block car{0, 0};
    int onTime = 0, late = 0, missed = 0, baked = 0, ready = 0;
};
DayDigest digest(const Day& day);

// The sentences for what happened between two moments, in the order a child would expect.
std::vector<Message> announcements(const DayDigest& before, const DayDigest& after);

}  // namespace day
