// The city map: paints the midend's draw list (order cells, axis numbers, blank cover, shop
// marker, grid, car and the focus outline), reports mouse presses and the cursor's keys, and
// gives a screen reader the block under the midend's cursor.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <QAccessible>
#include <QWidget>

#include "day/day_state.h"
#include "day/elements.h"
#include "day/geometry.h"
#include "midend/map_drawing.h"

namespace day { class Day; }

namespace windows {

class CityMap : public QWidget {
    Q_OBJECT
public:
    explicit CityMap(QWidget* parent = nullptr);
    ~CityMap() override;

    // What the map shows now: the day (for the blocks' descriptions), the draw list and the
    // keyboard's cursor; repaints when the picture changed.
    void sync(const day::Day& day, midend::DrawList drawing, day::Block cursor);

    QSize sizeHint() const override { return {day::MapSize, day::MapSize}; }

    // The keyboard's cursor, as the midend last gave it.
    day::Block cursorBlock() const { return cursor_; }
    // Reports a press at the block's centre, as a mouse press there (a screen reader's action).
    void pressBlock(day::Block b);
    // What a screen reader says about a block.
    QString describe(day::Block b) const;
    QAccessibleInterface* blockAccessible(day::Block b);

signals:
    // Any mouse button pressed on the map, in map pixels; the day decides what lies on top.
    void pressed(int px, int py);
    // The cursor's keys: the arrows (east and north positive), Home and N. Enter and Space are
    // a press at the cursor's block.
    void cursorMoved(int east, int north);
    void cursorHome();
    void cursorToNextOrder();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void announceCursor();

    midend::DrawList drawing_;
    QFont mapFont_, markerFont_;
    const day::Day* day_ = nullptr;
    day::Block cursor_{0, 0};
    std::array<QAccessible::Id, day::GridSize * day::GridSize> blockIds_{};
};

}  // namespace windows
