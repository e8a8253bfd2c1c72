// The keyboard's focus in the game's windows: every place it can stand, each window's Tab chain,
// whether a stop can be used now, and which block of the map the focused control acts on.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "day/day.h"

namespace midend {

enum class Window { about, main, results };

// A keyboard stop: a control that takes the focus.
enum class Stop {
    // The main window.
    map, orderBoard, ovenCount, bake, loadCar, targetX, targetY, go, returnHome, startPause, info, help,
    exitStop, nextOrder,
    // The About window.
    aboutOk, aboutWebSite,
    // The results window.
    resultsReturn,
};

// The stop's name in its window's layout table; the next-order button, which no table holds
// (it is unseen), is "cmdNextOrder".
std::string_view stopName(Stop s);
std::optional<Stop> stopNamed(Window w, std::string_view name);
Window windowOf(Stop s);

// The main window's stops in Tab order: the map before the order board, the oven's count just
// before Bake, the target arrows just before Go, the buttons under the map left to right, and
// last an unseen button that moves the map's cursor to the next order, so a switch player with
// Tab and Space reaches everything.
inline constexpr Stop mainTabChain[] = {Stop::map,        Stop::orderBoard, Stop::ovenCount, Stop::bake,
                                        Stop::loadCar,    Stop::targetX,    Stop::targetY,   Stop::go,
                                        Stop::returnHome, Stop::startPause, Stop::info,      Stop::help,
                                        Stop::exitStop,   Stop::nextOrder};

// The window's stops in Tab order: the main window's above, the other two by their tables.
std::span<const Stop> tabChain(Window w);

// The window a person can act in now: a modal window, else the main window when it shows,
// else the About window; none once the game has ended.
std::optional<Window> activeWindow(const day::Day& d);

// Whether a person could use the stop now: its window is the active one, and the control is
// shown and enabled and not inside a disabled frame.
bool usable(const day::Day& d, Stop s);

// The stop after (or before) `from` in the active window's chain among those usable now,
// wrapping round; the first (or last) when the focus is elsewhere.
std::optional<Stop> nextStop(const day::Day& d, std::optional<Stop> from, bool forward);
// Where the focus goes when a window comes up: its first usable stop.
std::optional<Stop> firstStop(const day::Day& d, Window w);

// The block the map outlines while a stop has the focus: the cursor's while the map or the
// next-order button has it, the car's target while Go or the target arrows have it (they lie
// below the window's edge), the shop while Return has it; none otherwise.
std::optional<day::Block> outlinedBlock(const day::Day& d, std::optional<Stop> focus, day::Block cursor);

}  // namespace midend
