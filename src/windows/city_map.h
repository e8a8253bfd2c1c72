// The city map: the order cells, axis numbers, blank cover, shop marker, grid and car,
// painted from a copy of the day's board and marks.
#pragma once

#include <vector>

#include <QWidget>

#include "day/elements.h"
#include "day/geometry.h"

namespace day { class Day; }

namespace windows {

class CityMap : public QWidget {
    Q_OBJECT
public:
    explicit CityMap(QWidget* parent = nullptr);

    // Copy what the map paints from the day, then schedule a repaint.
    void sync(const day::Day& day);

    QSize sizeHint() const override { return {day::MapSize, day::MapSize}; }

signals:
    // Any mouse button pressed on the map, in map pixels; the day decides what lies on top.
    void pressed(int px, int py);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct OrderCell {
        day::Block block;
        int count;           // 0 paints an empty cell
        bool coverable;      // whether the blank cover may hide it
    };

    void paintOrderCell(class QPainter& p, const class QFontMetrics& fm, const OrderCell& cell) const;

    std::vector<OrderCell> cells_;
    day::MapMarks marks_;
    QFont markerFont_;  // the shop marker's "X"
};

}  // namespace windows
