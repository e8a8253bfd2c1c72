// The city map: the order cells, axis numbers, blank cover, shop marker, grid and car,
// painted from a copy of the day's board and marks; and the keyboard's block cursor.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QAccessible>
#include <QWidget>

#include "day/day_state.h"
#include "day/elements.h"
#include "day/geometry.h"
#include "midend/map_cursor.h"

namespace day { class Day; }

namespace windows {

class CityMap : public QWidget {
    Q_OBJECT
public:
    explicit CityMap(QWidget* parent = nullptr);
    ~CityMap() override;

    // Copy what the map paints from the day, then schedule a repaint.
    void sync(const day::Day& day);

    QSize sizeHint() const override { return {day::MapSize, day::MapSize}; }

    // The keyboard's cursor. It starts on the shop and goes back to it when the shop moves.
    day::Block cursorBlock() const { return cursor_.block(); }
    // Moves the cursor to the order after it on the board, wrapping round, as the N key does;
    // false, leaving it, when there is no order.
    bool jumpToNextOrder();
    // Reports a press at the block's centre, as a mouse press there.
    void pressBlock(day::Block b);
    // What a screen reader says about a block.
    QString describe(day::Block b) const;
    QAccessibleInterface* blockAccessible(day::Block b);
    // Outlines a block while a control outside the visible area that acts on it has the focus.
    void showTarget(std::optional<day::Block> b);

signals:
    // Any mouse button pressed on the map, in map pixels; the day decides what lies on top.
    void pressed(int px, int py);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct OrderCell {
        day::Block block;
        int count;           // 0 paints an empty cell
        bool coverable;      // whether the blank cover may hide it
    };

    void paintOrderCell(class QPainter& p, const class QFontMetrics& fm, const OrderCell& cell) const;
    void paintOutline(class QPainter& p, day::Block b) const;
    void moveCursor(day::Block b);

    std::vector<OrderCell> cells_;
    day::MapMarks marks_;
    QFont markerFont_;  // the shop marker's "X"
    const day::Day* day_ = nullptr;
    midend::MapCursor cursor_;
    day::Block home_{0, 0};
    std::optional<day::Block> target_;
    std::array<QAccessible::Id, day::GridSize * day::GridSize> blockIds_{};
};

}  // namespace windows
