// The city map's picture as a list of things to draw, back to front: what QPainter on the
// desktop and the canvas in the browser both replay, so the map is drawn by one set of rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "day/day.h"
#include "midend/layout.h"

namespace midend {

struct Fill {
    day::Rect rect;
    std::uint32_t rgb;  // 0xRRGGBB
    bool operator==(const Fill&) const = default;
};
// A text centred in its rectangle, or right-aligned and centred from top to bottom. A point
// text stands with its middle on the rectangle's middle, in whole pixels of the font's own
// advance and height (an order's digit between its grid lines).
struct Text {
    enum class Fit { box, point };
    std::string text;
    day::Rect rect;
    std::uint32_t rgb;
    FontSpec font;
    Align align;
    Fit fit = Fit::box;
    bool operator==(const Text& o) const {
        return text == o.text && rect == o.rect && rgb == o.rgb && font.family == o.font.family &&
               font.points == o.font.points && font.bold == o.font.bold && align == o.align && fit == o.fit;
    }
};
// One of the two car pictures (car_pixels.h), pixel for pixel at its rectangle's corner.
struct CarImage {
    day::CarPicture picture;
    day::Rect rect;
    bool operator==(const CarImage&) const = default;
};
using DrawItem = std::variant<Fill, Text, CarImage>;
using DrawList = std::vector<DrawItem>;

// Everything the map is drawn from: two equal sources draw the same list, so a front end that
// keeps the last one knows without drawing whether the picture changed.
struct MapSource {
    std::vector<day::Order> orders;
    std::vector<bool> covered;  // for each order, whether the blank cover may hide its cell
    day::MapMarks marks;
    std::optional<day::Block> outlined;  // the block the keyboard's focus acts on (focus.h)
    bool operator==(const MapSource&) const = default;
};
MapSource mapSource(const day::Day& d, std::optional<day::Block> outlined);

// The map of the source, with a two-tone outline on its outlined block drawn last.
DrawList drawMap(const MapSource& source);
// The map before any day: no orders, and the marks where the window was designed to show them.
DrawList drawEmptyMap();

// The map's fonts: the order digits and the axis numbers, and the shop marker's "X".
inline constexpr FontSpec mapFont{"Arial", 9, true};
inline constexpr FontSpec markerFont{"Arial", 12, true};

}  // namespace midend
