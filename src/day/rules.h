// The game's fixed numbers, named once.
#pragma once

namespace day {

inline constexpr int GameMinuteMs = 2500;        // one tick of the clock, the oven and the phone
inline constexpr int ClockStoredIntervalMs = 12000;  // the clock's interval before the main window loads
inline constexpr int CarIntervalMs = 375;        // 3 / 20 of a game minute: 20 blocks in 3 minutes
inline constexpr int FirstCallMaxMs = 5000;      // the first call comes within 5 s of Start
inline constexpr int LastCallMinute = 10 * 60 + 30;  // no call after 10:30
inline constexpr int DayStartHour = 6;
inline constexpr int DayEndHour = 11;
inline constexpr int OnTimeLimitMinutes = 32;    // a delivery this late or later is late
inline constexpr int ExpiryMinutes = 60;         // an order waiting longer than this is lost
inline constexpr int OnTimePrice = 10;           // dollars a pizza
inline constexpr int LatePrice = 5;
inline constexpr int BakingCost = 3;             // dollars a pizza baked
inline constexpr int MissedCost = 1;             // dollars a pizza of an expired order
inline constexpr int StartingStock = 8;          // pizzas ready (and counted as baked) at Start
inline constexpr int OvenCapacity = 8;
inline constexpr int BakeTicks = 11;             // game minutes in the oven
inline constexpr int ShelfCapacity = 20;         // pizzas ready at most
inline constexpr int CarCapacity = 10;
inline constexpr int MaxOrderPizzas = 5;

}  // namespace day
