// What a screen reader says about the day, made from the day's typed state: a block of the map,
// and the short sentences that tell the day as it happens, in the player's language. No
// widgets, so it is tested alone.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "day/day.h"

namespace windows {

// "block 6, 5"
QString blockName(day::Block b);
// "block 6, 5: order for 5 pizzas, phoned at 6:09", "block 9, 10: your shop", "block 1, 1: empty".
QString describeBlock(const day::Day& day, day::Block b);
// An order board entry as it is read: "6:05, block 12, 3, 2 pizzas".
QString spokenOrder(const day::Order& order);

// What the announcements compare from one moment of the day to the next.
struct DayDigest {
    std::vector<day::Order> orders;  // the open orders, oldest call first
    bool dayRunning = false;
    bool resultsShown = false;  // the day has ended and its results are on screen
    bool carHomeEmpty = false;  // at the shop, waiting to be loaded
    day::Block car{0, 0};
    int onTime = 0, late = 0, missed = 0, baked = 0, ready = 0;
};
DayDigest digest(const day::Day& day);

// The sentences for what happened between two moments, in the order a child would expect.
QStringList announcements(const DayDigest& before, const DayDigest& after);

}  // namespace windows
