// The map's marks and presses: what lies on top at a pixel, and a press turned into a trip.
#include "day.h"

namespace day {

void Day::PlaceCarPicture(int x, int y) {
    const Rect r = carRect({x, y});
    marks_.carLeft = r.left;
    marks_.carTop = r.top;
}

void Day::BlankOutCell(int x, int y) {
    const Rect r = markerRect({x, y});
    marks_.blankLeft = r.left;
    marks_.blankTop = r.top;
}

void Day::placeHome(int x, int y) {
    const Rect r = markerRect({x, y});
    marks_.homeLeft = r.left;
    marks_.homeTop = r.top;
}

bool Day::blankCovers(Block b) const { return s_.Orders(b.x, b.y) <= 0; }

MapLayer Day::layerAt(int px, int py) const {
    if (rowNumbersArea().contains(px, py)) return MapLayer::rowNumber;
    if (marks_.carVisible && marks_.carRect().contains(px, py)) return MapLayer::car;
    if (marks_.homeRect().contains(px, py)) return MapLayer::home;
    if (marks_.blankRect().contains(px, py)) {
        // The cover never hides an open order: over such a block the press goes through.
        const auto b = pressToBlock(px, py);
        if (!b || blankCovers(*b)) return MapLayer::blank;
    }
    if (columnNumbersArea().contains(px, py)) return MapLayer::columnNumber;
    return MapLayer::map;
}

bool Day::press(int px, int py) {
    if (!mainWindowActive()) return false;
    switch (layerAt(px, py)) {
    case MapLayer::home: lblHomeClick(); break;
    case MapLayer::map: picPizzaMouseDown(px, py); break;
    default: break;  // the car picture, the blank cover and the axis numbers take no action
    }
    return true;
}

void Day::picPizzaMouseDown(int px, int py) {
    if (!el_.usable(El::cmdGo)) return;
    const auto b = pressToBlock(px, py);
    if (!b) return;
    s_.TargetX = b->x;
    s_.TargetY = b->y;
    cmdGoClick();
}

}  // namespace day
