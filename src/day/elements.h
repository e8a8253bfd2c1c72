// The main window's elements as the rules read and write them, the map's marks and the
// windows' states. The Qt windows mirror this model after every handler.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry.h"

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
    std::optional<std::string> caption;  // none for spin buttons, frames and pictures
};

class Elements {
public:
    Elements();  // the state at window load
    Element& operator[](El e) { return items_[static_cast<int>(e)]; }
    const Element& operator[](El e) const { return items_[static_cast<int>(e)]; }
    // Visible and enabled: the flags the rules read as permissions (e.g. cmdGo: the car may be sent out).
    bool usable(El e) const { return (*this)[e].visible && (*this)[e].enabled; }
    const std::string& caption(El e) const { return *(*this)[e].caption; }
    void setCaption(El e, std::string text) { (*this)[e].caption = std::move(text); }
    void show(El e, bool on = true) { (*this)[e].visible = on; }
    void enable(El e, bool on = true) { (*this)[e].enabled = on; }

private:
    std::array<Element, ElementCount> items_;
};

// Which of the two car pictures the car shows: driving east-west or north-south.
enum class CarPicture { none, eastWest, northSouth };

// Pixel places (left, top) of the overlays on the map, origin at the map's top-left corner.
struct MapMarks {
    int homeLeft = 152, homeTop = 32;
    int carLeft = 200, carTop = 160;
    bool carVisible = false;
    CarPicture carPicture = CarPicture::none;
    int blankLeft = 240, blankTop = 128;

    Rect homeRect() const { return {homeLeft, homeTop, MarkerSize, MarkerSize}; }
    Rect carRect() const { return {carLeft, carTop, CarSize, CarSize}; }
    Rect blankRect() const { return {blankLeft, blankTop, MarkerSize, MarkerSize}; }
};

enum class WindowState { notLoaded, hidden, shown, modal };
std::string_view windowStateName(WindowState s);

struct Windows {
    WindowState aboutWindow = WindowState::shown;
    WindowState mainWindow = WindowState::notLoaded;
    WindowState resultsWindow = WindowState::notLoaded;
};

}  // namespace day
