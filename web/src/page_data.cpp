// The page's drawing data, written as JSON.
#include "page_data.h"

#include <cstdio>
#include <string_view>
#include <utility>

#include "day/geometry.h"
#include "headless/json_writer.h"
#include "midend/car_pixels.h"
#include "midend/focus.h"
#include "midend/layout.h"
#include "midend/widget_id.h"

namespace web {

using headless::JsonWriter;
namespace {

using midend::Colour;

// Writes one value, so inside an object the caller writes the key first. The array's order is
// left, top, width, height: sizes, not right and bottom edges.
void rect(JsonWriter& j, const day::Rect& r) {
    j.array().value(r.left).value(r.top).value(r.width).value(r.height).end();
}

std::string hex(std::uint32_t rgb) {
    // Exactly full: "#", six digits and the closing zero. The mask below drops bits above the low
    // 24, which could otherwise need more digits; 0xff comes out as "#0000ff".
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", rgb & 0xffffffu);
    return buf;
}

// A layout colour: "#rrggbb", "windowText", or null for the platform's own.
void colour(JsonWriter& j, const Colour& c) {
    switch (c.source) {
    case Colour::Source::rgb: j.value(hex(c.value)); return;
    case Colour::Source::windowText: j.value("windowText"); return;
    case Colour::Source::platform: break;
    }
    j.null();
}

void font(JsonWriter& j, const midend::FontSpec& f) {
    // An inherited font is null as a whole, so its family, points and flags are not written at
    // all.
    if (f.inherits()) {
        j.null();
        return;
    }
    j.object().field("family", f.family).field("points", f.points).field("bold", f.bold).field("italic", f.italic).end();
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
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new kind has no name here.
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

void element(JsonWriter& j, const midend::Element& e) {
    j.object().field("name", e.name).field("kind", kindName(e.kind)).key("rect");
    rect(j, {e.left, e.top, e.width, e.height});
    j.field("caption", e.caption).key("font");
    font(j, e.font);
    j.key("text");
    colour(j, e.text);
    j.key("back");
    colour(j, e.back);
    j.field("align", alignName(e.align)).field("sunken", e.sunken).field("parent", e.parent)
        .field("tabIndex", e.tabIndex).field("tabStop", e.tabStop).field("visible", e.visible)
        .field("description", e.description).field("drawing", e.drawing).end();
}

// Writes a key and its object, so the caller must have an object open. The layout's name and which
// must mean the same window: the first gives the key, the second picks the Tab chain and the extra
// parts.
void window(JsonWriter& j, const midend::WindowLayout& w, midend::Window which) {
    j.key(w.name).object().field("title", w.title).field("width", w.width).field("height", w.height).key("back");
    colour(j, w.back);
    j.key("font");
    font(j, w.font);
    j.key("elements").array();
    for (const midend::Element& e : w.elements) element(j, e);
    j.end().key("tabChain").array();
    for (midend::Stop s : midend::tabChain(which)) j.value(midend::stopName(s));
    j.end();
    if (which == midend::Window::main) {
        j.key("nextOrder");
        element(j, midend::nextOrderButton());
    }
    // The fixed table of rows. PageView::json sends rows of its own with the results, without the
    // hourly profit's row when the day has none.
    if (which == midend::Window::results) {
        j.key("resultRows").array();
        for (const midend::ResultRow& row : midend::resultRows()) j.array().value(row.label).value(row.amount).end();
        j.end();
    }
    j.end();
}

void rows(JsonWriter& j, const midend::CarRows& rows) {
    j.array();
    for (std::string_view row : rows) j.value(row);
    j.end();
}

// The layout's name for the picture serves both as a draw item's "car" and as the key in
// carPixelsJson, so an item leads to its pixel rows.
std::string_view carName(day::CarPicture p) {
    return midend::layoutName(p == day::CarPicture::eastWest ? midend::WidgetId::eastWestCarPicture
                                                             : midend::WidgetId::northSouthCarPicture);
}

// Map text is written with two names only: whatever is not right becomes "centre".
std::string_view alignOfText(midend::Align a) { return a == midend::Align::right ? "right" : "centre"; }

void drawItem(JsonWriter& j, const midend::DrawItem& item) {
    j.object();
    // An item holds one alternative, and get_if gives null for the others, so one branch at most
    // adds its fields.
    if (const auto* f = std::get_if<midend::Fill>(&item)) {
        j.field("fill", hex(f->rgb)).key("rect");
        rect(j, f->rect);
    } else if (const auto* t = std::get_if<midend::Text>(&item)) {
        j.field("text", t->text).key("rect");
        rect(j, t->rect);
        j.field("colour", hex(t->rgb)).key("font");
        font(j, t->font);
        j.field("align", alignOfText(t->align));
    } else if (const auto* c = std::get_if<midend::CarImage>(&item)) {
        j.field("car", carName(c->picture)).key("rect");
        rect(j, c->rect);
    }
    j.end();
}

}  // namespace

std::string layoutTablesJson() {
    JsonWriter j;
    j.object();
    window(j, midend::mainLayout(), midend::Window::main);
    window(j, midend::aboutLayout(), midend::Window::about);
    window(j, midend::resultsLayout(), midend::Window::results);
    return j.end().str();
}

std::string helpTitleJson() {
    JsonWriter j;
    return j.object().field("context", midend::helpTitle().context).field("title", midend::helpTitle().title).end().str();
}

std::string carPixelsJson() {
    JsonWriter j;
    j.object().key(carName(day::CarPicture::eastWest));
    rows(j, midend::carRowsEastWest);
    j.key(carName(day::CarPicture::northSouth));
    rows(j, midend::carRowsNorthSouth);
    return j.end().str();
}

// The brackets and commas are put in by hand, with a writer for each item, to get a line break
// between items. An empty list gives "[]".
std::string drawListJson(const midend::DrawList& list) {
    std::string out = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        JsonWriter j;
        drawItem(j, list[i]);
        if (i > 0) out += ",\n";
        out += j.str();
    }
    return out + "]";
}

std::string DrawListChanges::json(midend::DrawList list) {
    // An empty first list also ends here, since last_ starts out empty.
    if (list == last_) return "";
    // Items keep their order: the same items at the start and at the end are matched where they
    // stand, and only those between are looked for among the last list's.
    const std::size_t n = list.size(), m = last_.size();
    std::vector<int> from(n, -1);
    std::size_t head = 0;
    while (head < n && head < m && list[head] == last_[head]) {
        from[head] = static_cast<int>(head);
        ++head;
    }
    std::size_t tail = 0;
    // The bounds leave out what the head has matched, so no item is paired twice: from [A, A] to
    // [A], the head takes the one new item and the tail stays 0.
    while (tail < n - head && tail < m - head && list[n - 1 - tail] == last_[m - 1 - tail]) {
        from[n - 1 - tail] = static_cast<int>(m - 1 - tail);
        ++tail;
    }
    // One flag for each unmatched item of the last list, offset by head. From [A, B, C, D] to [A,
    // C, B, D], head and tail are 1, C finds 2 and B finds 1, so "from" is [0, 2, 1, 3] and
    // "items" is empty.
    std::vector<bool> taken(m - head - tail, false);
    for (std::size_t i = head; i < n - tail; ++i)
        for (std::size_t k = head; k < m - tail; ++k)
            if (!taken[k - head] && list[i] == last_[k]) {
                // An old item is used once: of two equal new items with a single old partner, the
                // second keeps -1 and is sent in full.
                taken[k - head] = true;
                from[i] = static_cast<int>(k);
                break;
            }
    // From [A, B] to [A, X, B] gives "from" [0, -1, 1] and "items" [X]: each -1 takes the next
    // item in turn.
    JsonWriter j;
    j.object().key("from").array();
    for (const int k : from) j.value(k);
    j.end().key("items").array();
    for (std::size_t i = 0; i < n; ++i)
        if (from[i] < 0) drawItem(j, list[i]);
    // Only after the loop above, which still reads list. The indexes just written count in the
    // list replaced here, so a reader must apply every non-empty answer, in order.
    last_ = std::move(list);
    return j.end().end().str();
}

namespace {

std::string_view genericName(midend::GenericFamily g) {
    switch (g) {
    case midend::GenericFamily::sansSerif: return "sans-serif";
    case midend::GenericFamily::serif: return "serif";
    case midend::GenericFamily::monospace: return "monospace";
    case midend::GenericFamily::cursive: return "cursive";
    }
    return "sans-serif";
}

}  // namespace

std::string fontFacesJson() {
    JsonWriter j;
    j.object();
    for (const midend::FreeFace& row : midend::freeFaces()) {
        // Keyed by the layout's family, the name that font() writes as "family", so a font's face
        // can be looked up by it.
        j.key(row.layoutFamily).object().field("face", row.face).field("generic", genericName(row.generic)).key("context");
        if (row.byLanguage) j.value(midend::faceContext);
        else j.null();
        j.end();
    }
    return j.end().str();
}

std::string blockRectJson(int x, int y) {
    JsonWriter j;
    rect(j, day::blockRect({x, y}));
    return j.str();
}

std::string blockRectsJson() {
    JsonWriter j;
    j.array();
    // Rows run downwards from GridSize, so a cell's position is (GridSize - y) * GridSize + x - 1,
    // the same index PageView::json gives a block's description. The two orders must change
    // together.
    for (int y = day::GridSize; y >= 1; --y)
        for (int x = 1; x <= day::GridSize; ++x) rect(j, day::blockRect({x, y}));
    return j.end().str();
}

}  // namespace web
