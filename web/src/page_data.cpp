// The page's drawing data, written as JSON.
#include "page_data.h"

#include <cstdio>
#include <string_view>

#include "day/geometry.h"
#include "headless/json.h"
#include "midend/car_pixels.h"
#include "midend/layout.h"

namespace web {
namespace {

using midend::Colour;

std::string str(std::string_view s) { return headless::jsonString(std::string(s)); }

std::string rectJson(const day::Rect& r) {
    return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.width) +
           "," + std::to_string(r.height) + "]";
}

std::string hex(std::uint32_t rgb) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", rgb & 0xffffffu);
    return buf;
}

// A layout colour: "#rrggbb", "windowText", or null for the platform's own.
std::string colourJson(const Colour& c) {
    switch (c.source) {
    case Colour::Source::rgb: return str(hex(c.value));
    case Colour::Source::windowText: return str("windowText");
    case Colour::Source::platform: break;
    }
    return "null";
}

std::string fontJson(const midend::FontSpec& f) {
    if (f.inherits()) return "null";
    return "{\"family\":" + str(f.family) + ",\"points\":" + std::to_string(f.points) +
           ",\"bold\":" + (f.bold ? "true" : "false") + ",\"italic\":" + (f.italic ? "true" : "false") + "}";
}

std::string_view kindName(midend::Kind k) {
    using K = midend::Kind;
    switch (k) {
    case K::frame: return "frame";
    case K::label: return "label";
    case K::list: return "list";
    case K::picture: return "picture";
    case K::line: return "line";
    case K::shape: return "shape";
    case K::pushButton: return "pushButton";
    case K::threeDButton: return "threeDButton";
    case K::threeDPanel: return "threeDPanel";
    case K::spinButton: return "spinButton";
    case K::map: return "map";
    }
    return "";
}

std::string_view alignName(midend::Align a) {
    switch (a) {
    case midend::Align::left: return "left";
    case midend::Align::centre: return "centre";
    case midend::Align::right: return "right";
    }
    return "";
}

std::string elementJson(const midend::Element& e) {
    return "{\"name\":" + str(e.name) + ",\"kind\":" + str(kindName(e.kind)) + ",\"rect\":" +
           rectJson({e.left, e.top, e.width, e.height}) + ",\"caption\":" + str(e.caption) +
           ",\"font\":" + fontJson(e.font) + ",\"text\":" + colourJson(e.text) + ",\"back\":" +
           colourJson(e.back) + ",\"align\":" + str(alignName(e.align)) + ",\"sunken\":" +
           (e.sunken ? "true" : "false") + ",\"parent\":" + str(e.parent) + ",\"tabIndex\":" +
           std::to_string(e.tabIndex) + ",\"tabStop\":" + (e.tabStop ? "true" : "false") +
           ",\"visible\":" + (e.visible ? "true" : "false") + ",\"description\":" + str(e.description) + "}";
}

std::string windowJson(const midend::WindowLayout& w) {
    std::string elements;
    for (const midend::Element& e : w.elements) elements += (elements.empty() ? "" : ",") + elementJson(e);
    return str(w.name) + ":{\"title\":" + str(w.title) + ",\"width\":" + std::to_string(w.width) +
           ",\"height\":" + std::to_string(w.height) + ",\"back\":" + colourJson(w.back) +
           ",\"font\":" + fontJson(w.font) + ",\"elements\":[" + elements + "]}";
}

std::string rowsJson(const midend::CarRows& rows) {
    std::string out;
    for (std::string_view row : rows) out += (out.empty() ? "" : ",") + str(row);
    return "[" + out + "]";
}

// Draws the map back to front, as its list of rectangles, texts and car.
class MapPicture {
public:
    void fill(const day::Rect& r, std::string_view colour) {
        add("{\"fill\":" + str(colour) + ",\"rect\":" + rectJson(r) + "}");
    }
    void text(const std::string& t, const day::Rect& r, std::string_view colour, int points, std::string_view align) {
        add("{\"text\":" + str(t) + ",\"rect\":" + rectJson(r) + ",\"colour\":" + str(colour) +
            ",\"font\":{\"family\":\"Arial\",\"points\":" + std::to_string(points) +
            ",\"bold\":true,\"italic\":false},\"align\":" + str(align) + "}");
    }
    void car(std::string_view picture, const day::Rect& r) {
        add("{\"car\":" + str(picture) + ",\"rect\":" + rectJson(r) + "}");
    }
    std::string json() const { return "[" + items_ + "]"; }

private:
    void add(const std::string& item) { items_ += (items_.empty() ? "" : ",") + item; }
    std::string items_;
};

bool intersects(const day::Rect& a, const day::Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// An order's cell: dark blue, with its pizzas in yellow midway between its edge lines.
void orderCell(MapPicture& p, const day::Order& o) {
    p.fill(day::blockRect(o.block), "#0000c0");
    if (o.pizzas == 0) return;
    const day::Rect between{day::gridX(o.block.x - 1), day::gridY(o.block.y),
                            day::gridX(o.block.x) - day::gridX(o.block.x - 1),
                            day::gridY(o.block.y - 1) - day::gridY(o.block.y)};
    p.text(std::to_string(o.pizzas), between, "#ffff00", 9, "centre");
}

void axisLabel(MapPicture& p, int i, std::string_view align) {
    const day::Rect r = day::axisLabelRect(i);
    p.fill(r, "#ffffff");
    p.text(std::to_string(day::axisLabelNumber(i)), r, "#000000", 9, align);
}

}  // namespace

std::string layoutTablesJson() {
    return "{" + windowJson(midend::mainLayout()) + "," + windowJson(midend::aboutLayout()) + "," +
           windowJson(midend::resultsLayout()) + "}";
}

std::string carPixelsJson() {
    return "{\"imgHoriz\":" + rowsJson(midend::carRowsEastWest) + ",\"imgVert\":" +
           rowsJson(midend::carRowsNorthSouth) + "}";
}

std::string mapPictureJson(const day::Day& d) {
    MapPicture p;
    p.fill({0, 0, day::MapSize, day::MapSize}, "#ffffff");
    for (const day::Order& o : d.orders()) orderCell(p, o);
    for (int i = 0; i < 20; ++i) axisLabel(p, i, "centre");

    // The blank cover hides order cells under it, but never an open order: those show through.
    const day::MapMarks marks = d.marks();
    const day::Rect blank = marks.blankRect();
    p.fill(blank, "#ffffff");
    for (const day::Order& o : d.orders())
        if (!d.blankCovers(o.block) && intersects(day::blockRect(o.block), blank)) orderCell(p, o);

    const day::Rect home = marks.homeRect();
    p.fill(home, "#000000");
    p.text("X", home, "#00ffff", 12, "centre");

    // Grid lines, end points included, over the marker and the cover.
    for (int k = 0; k <= 20; ++k) {
        p.fill({day::gridX(k), day::gridY(20), 1, day::gridY(0) - day::gridY(20) + 1}, "#000000");
        p.fill({day::gridX(0), day::gridY(k), day::gridX(20) - day::gridX(0) + 1, 1}, "#000000");
    }
    if (marks.carVisible && marks.carPicture != day::CarPicture::none)
        p.car(marks.carPicture == day::CarPicture::eastWest ? "imgHoriz" : "imgVert", marks.carRect());
    for (int i = 20; i < 40; ++i) axisLabel(p, i, "right");
    return p.json();
}

std::string blockRectJson(int x, int y) { return rectJson(day::blockRect({x, y})); }

}  // namespace web
