// The main window's elements and the map's marks as every front end shows them, and the
// windows' states. Made from the day's state by present() (presentation.h); nothing writes them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "day_state.h"
#include "geometry.h"
#include "wording.h"

namespace day {

// Elements whose visible, enabled or caption the rules use.
// In the order of their public names' table (elementName).
enum class El {
    startPauseButton, exitStopButton, loadCarButton, goButton, returnButton, targetXSpinner,
    targetYSpinner, targetText, ovenFrame, ovenCountSpinner, ovenCountText, bakeButton, ovenMessage,
    readyCount, carCount, clock, sales, carMessage, phonePicture,
};
inline constexpr int ElementCount = 19;
std::string_view elementName(El e);

struct Element {
    bool visible = true;
    bool enabled = true;
    std::optional<Message> caption;  // none for spin buttons, frames and pictures
    bool operator==(const Element&) const = default;
};

// Every element of the main window, as made from the state (presentation.h).
class Elements {
public:
    Element& operator[](El e) { return items_[static_cast<int>(e)]; }
    const Element& operator[](El e) const { return items_[static_cast<int>(e)]; }
    // The caption in English.
    std::string caption(El e) const { return englishText(*(*this)[e].caption); }
    // Visible and enabled (not counting a frame around it).
    bool usable(El e) const { return (*this)[e].visible && (*this)[e].enabled; }

private:
    std::array<Element, ElementCount> items_;
};

// The overlays on the map: the blocks they stand on and their pixel places (left, top), origin
// at the map's top-left corner. Until a day has placed them they stand where the window was
// designed to show them, and the car and the blank cover there are between blocks.
struct MapMarks {
    Block home{9, 19};
    std::optional<Block> car;    // the car picture's block, once it has been placed
    bool carVisible = false;
    CarPicture carPicture = CarPicture::none;
    std::optional<Block> blank;  // the blank cover's block, once an order has been lost

    Rect homeRect() const { return markerRect(home); }
    Rect carRect() const { return car ? day::carRect(*car) : Rect{200, 160, CarSize, CarSize}; }
    Rect blankRect() const { return blank ? markerRect(*blank) : Rect{240, 128, MarkerSize, MarkerSize}; }
    bool operator==(const MapMarks&) const = default;
};

enum class WindowState { notLoaded, hidden, shown, modal };
std::string_view windowStateName(WindowState s);

struct Windows {
    WindowState aboutWindow = WindowState::shown;
    WindowState mainWindow = WindowState::notLoaded;
    WindowState resultsWindow = WindowState::notLoaded;
};

}  // namespace day
