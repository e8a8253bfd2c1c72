// The city map: what it paints, in which order, and the presses it reports.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "day/geometry.h"
#include "lib/headless_day.h"
#include "lib/qt_app.h"
#include "lib/window_wiring.h"
#include "windows/controls/city_map.h"

namespace {

using day::Block;

const QColor White(0xFF, 0xFF, 0xFF), Black(0, 0, 0), OrderBlue(0x00, 0x00, 0xC0), Yellow(0xFF, 0xFF, 0x00);

QPoint centre(Block b) {
    const day::Rect r = day::blockRect(b);
    return {r.left + r.width / 2, r.top + r.height / 2};
}

// Whether some pixel of the rectangle is close to the colour (text is antialiased).
bool anyNear(const QImage& img, const day::Rect& r, QColor c, int tolerance = 60) {
    for (int y = r.top; y < r.top + r.height; ++y)
        for (int x = r.left; x < r.left + r.width; ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) <
                tolerance)
                return true;
        }
    return false;
}

// A day on the real rules with the shop on (9,10), a 3-pizza order on (3,5) and a 2-pizza order
// on (14,13), the block the blank cover stands on before the first expiry.
class MapTest : public ::testing::Test {
protected:
    static constexpr Block Home{9, 10}, Order{3, 5}, UnderCover{14, 13};

    void SetUp() override {
        game.click(day::Button::aboutOk);
        game.startDay(Home, Order, 3);
        game.draws.callAt(UnderCover, 2, test::LongWaitMs);
        game.wait(2500);
        ASSERT_EQ(game.day().board().size(), 2u);
        test::sync(map, game);
    }

    QImage paint(qreal dpr = 1) {
        QImage img(QSize(day::MapSize, day::MapSize) * dpr, QImage::Format_RGB32);
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::magenta);
        map.render(&img);
        return img;
    }

    QApplication& app = test::qtApp();
    test::HeadlessDay game;
    windows::CityMap map;
};

TEST_F(MapTest, PaintsCellsMarkerAndGridInTheirStackingOrder) {
    const QImage img = paint();
    EXPECT_EQ(img.pixelColor(centre({16, 16})), White) << "background";

    const day::Rect cell = day::blockRect(Order);
    EXPECT_EQ(img.pixelColor(cell.left + 2, cell.top + 2), OrderBlue) << "order fill";
    EXPECT_TRUE(anyNear(img, {cell.left + 4, cell.top + 3, 9, 11}, Yellow)) << "the count's digit";
    EXPECT_EQ(img.pixelColor(cell.left, cell.top + 8), Black) << "grid line over the order fill";
    EXPECT_EQ(img.pixelColor(cell.left + 8, cell.top + cell.height - 1), Black);

    const day::Rect home = day::markerRect(Home);
    EXPECT_EQ(img.pixelColor(home.left + 2, home.top + 2), Black) << "shop marker";
    EXPECT_TRUE(anyNear(img, {home.left + 3, home.top + 3, 11, 11}, QColor(0, 0xFF, 0xFF))) << "its cyan X";

    // The cover lies on (14,13) but never hides an open order.
    const day::Rect covered = day::blockRect(UnderCover);
    EXPECT_EQ(img.pixelColor(covered.left + 2, covered.top + 2), OrderBlue);
    EXPECT_TRUE(anyNear(img, {covered.left + 4, covered.top + 3, 9, 11}, Yellow));

    // Axis numbers: white labels with black digits.
    const day::Rect col = day::axisLabelRect(0);  // column 20
    EXPECT_TRUE(anyNear(img, col, Black, 30));
    EXPECT_EQ(img.pixelColor(col.left + 1, col.top + 16), White);
}

TEST_F(MapTest, CarShowsOverTheShopMarkerAndGridLines) {
    game.click(day::Button::loadCar);
    game.press(centre(Order).x(), centre(Order).y());  // dispatched: the car shows on the shop's block
    test::sync(map, game);
    const QImage img = paint();
    const day::Rect car = day::carRect(Home);
    EXPECT_EQ(img.pixelColor(car.left + 7, car.top + 7), Yellow) << "car body over the black marker";
    EXPECT_EQ(img.pixelColor(car.left, car.top), White) << "the car picture's white corner";
    EXPECT_EQ(img.pixelColor(car.left - 1, car.top + 7), Black) << "grid line beside the car";
}

TEST_F(MapTest, ExpiredOrderIsCoveredWhileOpenOrdersShow) {
    // 61 minutes after the first call its order expires: the cover moves onto (3,5). The
    // order on (14,13) came a minute later and is still open, so it shows again from under
    // the cover's old place.
    for (int x = 1; x <= 10; ++x) game.draws.callAt({x, 20}, 1, test::LongWaitMs);  // later calls
    game.wait(60 * 2500);
    ASSERT_EQ(game.day().elements().caption(day::El::clock), "7:01");
    test::sync(map, game);
    const QImage img = paint();
    const day::Rect expired = day::blockRect(Order);
    EXPECT_EQ(img.pixelColor(expired.left + 2, expired.top + 2), White) << "covered";
    EXPECT_EQ(img.pixelColor(expired.left, expired.top + 8), Black) << "grid lines over the cover";
    const day::Rect open = day::blockRect(UnderCover);
    EXPECT_EQ(img.pixelColor(open.left + 2, open.top + 2), OrderBlue);
}

TEST_F(MapTest, SharpAtDevicePixelRatioTwo) {
    const QImage img = paint(2);
    ASSERT_EQ(img.width(), 2 * day::MapSize);
    // The grid line x = 24 covers device columns 48 and 49, with no grey fringe either side.
    const int y = 2 * centre({1, 16}).y();
    EXPECT_EQ(img.pixelColor(47, y), White);
    EXPECT_EQ(img.pixelColor(48, y), Black);
    EXPECT_EQ(img.pixelColor(49, y), Black);
    EXPECT_EQ(img.pixelColor(50, y), White);
    // The order cell's fill reaches its edge lines exactly.
    const day::Rect cell = day::blockRect(Order);
    EXPECT_EQ(img.pixelColor(2 * cell.left + 2, 2 * cell.top + 4), OrderBlue);
    EXPECT_EQ(img.pixelColor(2 * cell.left - 1, 2 * cell.top + 4), White);
}

TEST_F(MapTest, ReportsEveryButtonPressInMapPixels) {
    QSignalSpy spy(&map, &windows::CityMap::pressed);
    QTest::mousePress(&map, Qt::LeftButton, {}, QPoint(24, 336));
    QTest::mousePress(&map, Qt::RightButton, {}, QPoint(200, 17));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 24);
    EXPECT_EQ(spy.at(0).at(1).toInt(), 336);
    EXPECT_EQ(spy.at(1).at(0).toInt(), 200);
    EXPECT_EQ(spy.at(1).at(1).toInt(), 17);
}

}  // namespace
