// The game's state record. Field names are the game's own, so the handlers read like its rules.
#pragma once

#include <array>
#include <string>

namespace day {

inline constexpr int GridSize = 20;

// A 20 x 20 grid indexed (x, y) with x and y from 1 to 20.
class Grid {
public:
    int& operator()(int x, int y) { return cells_[index(x, y)]; }
    int operator()(int x, int y) const { return cells_[index(x, y)]; }
    void fill(int v) { cells_.fill(v); }

private:
    static int index(int x, int y) { return (x - 1) * GridSize + (y - 1); }
    std::array<int, GridSize * GridSize> cells_{};
};

struct PauseMemory {
    bool CarTimerWasOn = false;
    bool BakeTimerWasOn = false;
    bool GoWasEnabled = false;
    bool ReturnWasEnabled = false;
    int PhoneRemainder = 0;  // ms, 0..2499
};

struct DayState {
    int DayInProgress = 0;
    int RunState = 0;  // 0 idle, 1 running, 2 paused
    int ClockHour = 0, ClockMinute = 0;
    Grid Orders;     // 0 nothing, -1 the shop, 1..5 pizzas ordered
    Grid OrderTime;  // minutes since midnight; meaningful where Orders > 0
    int HomeX = 0, HomeY = 0;
    std::string HomeText;
    int CarX = 0, CarY = 0, TargetX = 0, TargetY = 0;
    int StepsX = 0, StepsY = 0;
    int Sales = 0;
    int OnTimePizzas = 0, LatePizzas = 0, MissedPizzas = 0;
    int PizzasBaked = 0;
    int UnitsDriven = 0;
    int PhonePeriodsLeft = 0;
    int BakeTicksLeft = 0;
    int OvenCount = 0;
    int CarPizzas = 0;
    int PizzasReady = 0;
    PauseMemory Pause;
    std::string PhoneSound, CarBeepSound, DingSound, TadaSound;  // the clips' bytes
};

}  // namespace day
