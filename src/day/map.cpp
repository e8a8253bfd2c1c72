// The map's marks and presses: what lies on top at a pixel, and a press turned into a trip.
#include "day.h"

namespace day {

bool Day::blankCovers(Block b) const { return s_.orderAt(b) <= 0; }

MapLayer Day::layerAt(int px, int py) const {
    if (rowNumbersArea().contains(px, py)) return MapLayer::rowNumber;
    const MapMarks marks = mapMarks(s_, drawn_);
    if (marks.carVisible && marks.carRect().contains(px, py)) return MapLayer::car;
    if (marks.homeRect().contains(px, py)) return MapLayer::home;
    if (marks.blankRect().contains(px, py)) {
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
    case MapLayer::home: shopMarkerClick(); break;
    case MapLayer::map: mapPress(px, py); break;
    default: break;  // the car picture, the blank cover and the axis numbers take no action
    }
    return true;
}

// A press on a block sends the car there, when it may go out.
void Day::mapPress(int px, int py) {
    if (!carMayBeSentOut()) return;
    const auto b = pressToBlock(px, py);
    if (!b) return;
    s_.target = *b;
    goClick();
}

}  // namespace day
