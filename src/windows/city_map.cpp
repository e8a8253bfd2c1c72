// The city map's painting and mouse presses.
#include "city_map.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "car_pictures.h"
#include "day/day.h"
#include "day/order_board.h"
#include "fonts.h"

namespace windows {
namespace {

const QColor OrderFill(0x00, 0x00, 0xC0);
const QColor OrderDigit(0xFF, 0xFF, 0x00);
const QColor MarkerText(0x00, 0xFF, 0xFF);

QRect toQRect(const day::Rect& r) { return {r.left, r.top, r.width, r.height}; }

// An axis number: a white 17 x 17 label with black text.
void paintAxisLabel(QPainter& p, int i, Qt::Alignment align) {
    const QRect r = toQRect(day::axisLabelRect(i));
    p.fillRect(r, Qt::white);
    p.setPen(Qt::black);
    p.drawText(r, align, QString::number(day::axisLabelNumber(i)));
}

}  // namespace

CityMap::CityMap(QWidget* parent) : QWidget(parent) {
    setObjectName("picPizza");
    setAccessibleName("City map");
    setFixedSize(day::MapSize, day::MapSize);
    // The map's own font (the main window's), used by the digits and the axis numbers.
    setFont(layoutFont("Arial", 9, true, false));
    markerFont_ = layoutFont("Arial", 12, true, false);
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CityMap::sync(const day::Day& day) {
    cells_.clear();
    cells_.reserve(day.orders().size());
    for (const day::Order& order : day.orders())
        cells_.push_back({order.block, order.pizzas, day.blankCovers(order.block)});
    marks_ = day.marks();
    update();
}

void CityMap::paintOrderCell(QPainter& p, const QFontMetrics& fm, const OrderCell& cell) const {
    const day::Block b = cell.block;
    p.fillRect(toQRect(day::blockRect(b)), OrderFill);
    if (cell.count == 0) return;  // single-digit text is empty for zero
    const QString digit = QString::number(cell.count);
    const int left = (day::gridX(b.x - 1) + day::gridX(b.x)) / 2 - fm.horizontalAdvance(digit) / 2;
    const int top = (day::gridY(b.y) + day::gridY(b.y - 1)) / 2 - fm.height() / 2;
    p.setPen(OrderDigit);
    p.drawText(QPoint(left, top + fm.ascent()), digit);
}

void CityMap::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.fillRect(rect(), Qt::white);

    const QFontMetrics fm(font());
    for (const OrderCell& cell : cells_) paintOrderCell(p, fm, cell);

    for (int i = 0; i < 20; ++i) paintAxisLabel(p, i, Qt::AlignCenter);

    // The blank cover hides order cells under it, but never an open order: those show through.
    const QRect blank = toQRect(marks_.blankRect());
    p.fillRect(blank, Qt::white);
    for (const OrderCell& cell : cells_)
        if (!cell.coverable && toQRect(day::blockRect(cell.block)).intersects(blank)) paintOrderCell(p, fm, cell);

    const QRect home = toQRect(marks_.homeRect());
    p.fillRect(home, Qt::black);
    p.setFont(markerFont_);
    p.setPen(MarkerText);
    p.drawText(home, Qt::AlignCenter, QStringLiteral("X"));
    p.setFont(font());

    // Grid lines, end points included, over the marker and the cover.
    for (int k = 0; k <= 20; ++k) {
        p.fillRect(day::gridX(k), day::gridY(20), 1, day::gridY(0) - day::gridY(20) + 1, Qt::black);
        p.fillRect(day::gridX(0), day::gridY(k), day::gridX(20) - day::gridX(0) + 1, 1, Qt::black);
    }

    if (marks_.carVisible && marks_.carPicture != day::CarPicture::none) {
        // Stretched pixel for pixel: no smoothing, so the small bitmap stays crisp when scaled.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(toQRect(marks_.carRect()), carPicture(marks_.carPicture));
    }

    for (int i = 20; i < 40; ++i) paintAxisLabel(p, i, Qt::AlignRight | Qt::AlignVCenter);
}

void CityMap::mousePressEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    emit pressed(static_cast<int>(std::floor(pos.x())), static_cast<int>(std::floor(pos.y())));
}

}  // namespace windows
