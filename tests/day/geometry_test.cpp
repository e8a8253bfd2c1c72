// The press-to-block rule at edges and lines, and where overlays sit on a block.
#include <gtest/gtest.h>

#include "day/geometry.h"

using namespace day;

// Blocks are 16 pixels wide, so x = 40 lies on the line between columns 1 and 2 and gives 1, while
// 41 gives 2. Rows count upward from the bottom: y = 320 is the line between rows 1 and 2 and
// gives 2. The outer lines, 24 and 344 across and 16 and 336 down, still belong to the edge
// blocks.
TEST(PressToBlock, LinesSelectTheWesternColumnAndTheNorthernRow) {
    struct Case { int px, py, x, y; };
    const Case cases[] = {
        {24, 100, 1, 15}, {25, 100, 1, 15}, {40, 100, 1, 15}, {41, 100, 2, 15}, {344, 100, 20, 15},
        {100, 336, 5, 1}, {100, 320, 5, 2}, {100, 16, 5, 20}, {100, 17, 5, 20}, {100, 335, 5, 1},
        {24, 336, 1, 1}, {344, 16, 20, 20},
    };
    for (const Case& c : cases) {
        const auto b = pressToBlock(c.px, c.py);
        // Stops here on an empty result, because the next line dereferences it.
        ASSERT_TRUE(b) << c.px << "," << c.py;
        EXPECT_EQ(*b, (Block{c.x, c.y})) << c.px << "," << c.py;
    }
}

TEST(PressToBlock, OutsideTheGridSelectsNothing) {
    for (auto [px, py] : {std::pair{23, 100}, {345, 100}, {100, 15}, {100, 337}, {0, 0}, {360, 360}})
        EXPECT_FALSE(pressToBlock(px, py)) << px << "," << py;
}

TEST(MapGeometry, OverlaysOnABlock) {
    EXPECT_EQ(markerRect({9, 19}).left, 152);
    EXPECT_EQ(markerRect({9, 19}).top, 32);
    EXPECT_EQ(carRect({1, 1}).left, 25);
    EXPECT_EQ(carRect({1, 1}).top, 321);
    // Axis numbers after the load shift: column numbers up, row numbers right.
    EXPECT_EQ(axisLabelRect(0).left, gridX(19));
    EXPECT_EQ(axisLabelRect(0).top, 339);
    EXPECT_EQ(axisLabelNumber(0), 20);
    EXPECT_EQ(axisLabelRect(39).left, 5);
    EXPECT_EQ(axisLabelRect(39).top, gridY(1));
    EXPECT_EQ(axisLabelNumber(39), 1);
}

// Compares every pixel from 0 to 360 both ways, so a strip that is too large fails as surely as
// one that misses part of a label.
TEST(MapGeometry, AxisNumberStripsAreExactlyTheUnionOfTheirLabels) {
    for (int px = 0; px <= 360; ++px)
        for (int py = 0; py <= 360; ++py) {
            bool row = false, column = false;
            for (int i = 0; i < 40; ++i)
                (i < 20 ? column : row) |= axisLabelRect(i).contains(px, py);
            ASSERT_EQ(rowNumbersArea().contains(px, py), row) << px << "," << py;
            ASSERT_EQ(columnNumbersArea().contains(px, py), column) << px << "," << py;
        }
}
