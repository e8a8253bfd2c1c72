// Where the help viewer first opens: beside the game when the screen has room, otherwise over as
// little of the game's controls as it can, and always wholly on the screen.
#include <gtest/gtest.h>

#include "windows/desktop/help_placement.h"

#include <vector>

namespace {

using windows::helpPlacement;

TEST(HelpPlacement, GoesBesideTheGameWhereThereIsRoom) {
    const QRect screen(0, 0, 1920, 1080);
    const QRect game(640, 300, 643, 436);
    const QRect placed = helpPlacement(screen, game, {game}, QSize(560, 520));
    EXPECT_EQ(placed.topLeft(), QPoint(1283, 300));
    EXPECT_FALSE(placed.intersects(game));
}

long long covered(QRect viewer, const std::vector<QRect>& controls) {
    long long area = 0;
    for (const QRect& c : controls)
        if (const QRect both = viewer.intersected(c); !both.isEmpty()) area += 1LL * both.width() * both.height();
    return area;
}

TEST(HelpPlacement, OnACrowdedScreenCoversNoMoreControlsThanAnyCorner) {
    // 1024 x 768 with the game centred: no room beside it. The map on the left, the panel on
    // the right, the buttons along the bottom.
    const QRect screen(0, 0, 1024, 768);
    const QRect game(190, 166, 643, 436);
    const std::vector<QRect> controls{{207, 194, 361, 361}, {574, 194, 250, 400}, {230, 562, 313, 33}};
    const QSize viewer(560, 520);
    const QRect placed = helpPlacement(screen, game, controls, viewer);
    EXPECT_TRUE(screen.contains(placed));
    EXPECT_EQ(placed.size(), viewer);
    // No screen corner is better; the bottom-right one, where window managers put it by
    // themselves (over Stop and the order board), is worse.
    for (const QPoint corner : {QPoint(464, 248), QPoint(0, 0), QPoint(464, 0), QPoint(0, 248)})
        EXPECT_LE(covered(placed, controls), covered(QRect(corner, viewer), controls)) << corner.x() << "," << corner.y();
    EXPECT_LT(covered(placed, controls), covered(QRect(QPoint(464, 248), viewer), controls));
}

TEST(HelpPlacement, KeepsClearOfTheButtonsOfAWindowInFrontShorteningOnlyWhenItMust) {
    // 1024 x 768, the game centred and the results window centred over it.
    const QRect screen(0, 0, 1024, 768);
    const QRect game(190, 166, 643, 436);
    const std::vector<QRect> controls{{207, 194, 361, 361}, {574, 194, 250, 400}, {230, 562, 313, 33}};
    const QSize viewer(566, 546);
    struct Case {
        const char* what;
        QRect button;
        bool shortened;
    };
    for (const Case& c : {Case{"the results window's Return, mid-screen", QRect(425, 524, 176, 24), true},
                          Case{"a button near a screen corner", QRect(40, 700, 100, 24), false}}) {
        const QRect placed = helpPlacement(screen, game, controls, viewer, {c.button});
        EXPECT_TRUE(screen.contains(placed)) << c.what;
        EXPECT_FALSE(placed.intersects(c.button)) << c.what;
        EXPECT_EQ(placed.width(), viewer.width()) << c.what;
        if (c.shortened) {
            EXPECT_GE(placed.height(), 240) << c.what;
        } else {
            EXPECT_EQ(placed.height(), viewer.height()) << c.what;
        }
    }
}

TEST(HelpPlacement, ALargerViewerThanTheScreenIsShrunkToIt) {
    const QRect screen(0, 0, 640, 480);
    const QRect placed = helpPlacement(screen, QRect(0, 0, 643, 436), {}, QSize(800, 600));
    EXPECT_EQ(placed, screen);
}

}  // namespace
