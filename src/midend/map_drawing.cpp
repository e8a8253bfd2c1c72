// The map's draw list: order cells, axis numbers, blank cover, shop marker, grid, car, outline.
#include "midend/map_drawing.h"

#include "day/geometry.h"

namespace midend {
namespace {

constexpr std::uint32_t white = 0xFFFFFF, black = 0x000000, orderFill = 0x0000C0, orderDigit = 0xFFFF00,
                        markerText = 0x00FFFF;

bool intersects(const day::Rect& a, const day::Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// An order's cell: dark blue, with its pizzas in yellow midway between its edge lines; an
// empty cell for an order of none.
void orderCell(DrawList& list, const day::Order& o) {
    list.push_back(Fill{day::blockRect(o.block), orderFill});
    if (o.pizzas == 0) return;
    const day::Rect between{day::gridX(o.block.x - 1), day::gridY(o.block.y),
                            day::gridX(o.block.x) - day::gridX(o.block.x - 1),
                            day::gridY(o.block.y - 1) - day::gridY(o.block.y)};
    list.push_back(Text{std::to_string(o.pizzas), between, orderDigit, mapFont, Align::centre, Text::Fit::point});
}

// An axis number: a white label with black text.
void axisLabel(DrawList& list, int i, Align align) {
    const day::Rect r = day::axisLabelRect(i);
    list.push_back(Fill{r, white});
    list.push_back(Text{std::to_string(day::axisLabelNumber(i)), r, black, mapFont, align});
}

// White just inside the block's edge lines, black over them and one pixel beyond, so it shows
// on white blocks, dark blue order cells and the black shop marker.
void outline(DrawList& list, day::Block b) {
    const day::Rect block = day::blockRect(b);
    const auto ring = [&list](day::Rect r, std::uint32_t c) {
        list.push_back(Fill{{r.left, r.top, r.width, 2}, c});
        list.push_back(Fill{{r.left, r.top + r.height - 2, r.width, 2}, c});
        list.push_back(Fill{{r.left, r.top, 2, r.height}, c});
        list.push_back(Fill{{r.left + r.width - 2, r.top, 2, r.height}, c});
    };
    ring({block.left - 1, block.top - 1, block.width + 2, block.height + 2}, black);
    ring({block.left + 1, block.top + 1, block.width - 2, block.height - 2}, white);
}

}  // namespace

MapSource mapSource(const day::Day& d, std::optional<day::Block> outlined) {
    MapSource source{d.orders(), {}, d.marks(), outlined};
    source.covered.reserve(source.orders.size());
    for (const day::Order& o : source.orders) source.covered.push_back(d.blankCovers(o.block));
    return source;
}

DrawList drawMap(const MapSource& source) {
    const std::vector<day::Order>& orders = source.orders;
    const day::MapMarks& marks = source.marks;
    DrawList list;
    list.push_back(Fill{{0, 0, day::MapSize, day::MapSize}, white});
    for (const day::Order& o : orders) orderCell(list, o);
    for (int i = 0; i < 20; ++i) axisLabel(list, i, Align::centre);

    // The blank cover hides order cells under it, but never an open order: those show through.
    const day::Rect blank = marks.blankRect();
    list.push_back(Fill{blank, white});
    for (std::size_t i = 0; i < orders.size(); ++i)
        if (!source.covered[i] && intersects(day::blockRect(orders[i].block), blank)) orderCell(list, orders[i]);

    const day::Rect home = marks.homeRect();
    list.push_back(Fill{home, black});
    list.push_back(Text{"X", home, markerText, markerFont, Align::centre});

    // Grid lines, end points included, over the marker and the cover.
    for (int k = 0; k <= 20; ++k) {
        list.push_back(Fill{{day::gridX(k), day::gridY(20), 1, day::gridY(0) - day::gridY(20) + 1}, black});
        list.push_back(Fill{{day::gridX(0), day::gridY(k), day::gridX(20) - day::gridX(0) + 1, 1}, black});
    }
    if (marks.carVisible && marks.carPicture != day::CarPicture::none)
        list.push_back(CarImage{marks.carPicture, marks.carRect()});
    for (int i = 20; i < 40; ++i) axisLabel(list, i, Align::right);
    if (source.outlined) outline(list, *source.outlined);
    return list;
}

DrawList drawEmptyMap() { return drawMap(MapSource{}); }

}  // namespace midend
