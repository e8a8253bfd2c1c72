// Our own controls and helpers: access keys that follow caption changes, Enter and Space on
// buttons, spin presses by mouse, key and accessible action, frames that disable their
// contents, window centring, car bitmaps, a panel drawn ahead on a thread.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <QAccessible>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "lib/qt_app.h"
#include "windows/controls/car_pictures.h"
#include "windows/desktop/centring.h"
#include "windows/controls/group_frame.h"
#include "windows/controls/push_button.h"
#include "windows/controls/spin_button.h"
#include "windows/controls/three_d_button.h"
#include "windows/controls/three_d_panel.h"
#include "windows/text/fonts.h"

namespace {

// A shown, active window holding one 3D button and one push button.
class ButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::qtApp();
        window.resize(300, 100);
        threeD->setGeometry(10, 10, 73, 33);
        push->setGeometry(100, 10, 89, 33);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QApplication& app = test::qtApp();  // before any widget member
    QWidget window;
    windows::ThreeDButton* threeD = new windows::ThreeDButton(&window);
    windows::PushButton* push = new windows::PushButton(&window);
};

TEST_F(ButtonsTest, AccessKeyFollowsTheCaption) {
    QSignalSpy clicks(threeD, &QAbstractButton::clicked);
    struct Step {
        const char* caption;
        Qt::Key key;
        Qt::Key formerKey;
    };
    const Step steps[] = {{"E&xit", Qt::Key_X, Qt::Key_E}, {"&Pause", Qt::Key_P, Qt::Key_X},
                          {"&Exit", Qt::Key_E, Qt::Key_P}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.caption);
        threeD->setText(s.caption);
        clicks.clear();
        QTest::keyClick(&window, s.formerKey, Qt::AltModifier);
        EXPECT_EQ(clicks.count(), 0) << "the former key no longer presses it";
        QTest::keyClick(&window, s.key, Qt::AltModifier);
        QCoreApplication::processEvents();  // the action runs once the key's event is over
        EXPECT_EQ(clicks.count(), 1);
    }
}

// A key presses a button as fast as a click: the action runs as soon as the key's event is over
// (no 100 ms animation first), and the button shows itself pressed for a moment. The focus stays
// where it was.
TEST_F(ButtonsTest, AccessKeysAndEnterPressAtOnceAndShowThePress) {
    threeD->setText("&Start");
    push->setText("&Bake");
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(threeD), static_cast<QAbstractButton*>(push)}) {
        SCOPED_TRACE(button->text().toStdString());
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        window.setFocus();
        QTest::keyClick(&window, button == threeD ? Qt::Key_S : Qt::Key_B, Qt::AltModifier);
        EXPECT_TRUE(button->isDown()) << "it looks pressed at once";
        QCoreApplication::processEvents();
        EXPECT_EQ(clicks.count(), 1) << "at once, not after an animation";
        EXPECT_TRUE(button->isDown()) << "and it looks pressed";
        EXPECT_FALSE(button->hasFocus());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !button->isDown(); })) << "then it comes up";
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(clicks.count(), 2) << "Enter too";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !button->isDown(); }));
    }
}

TEST_F(ButtonsTest, EnterAndSpacePressTheFocusedButtonOnly) {
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(threeD), static_cast<QAbstractButton*>(push)}) {
        QSignalSpy mine(button, &QAbstractButton::clicked);
        QAbstractButton* other = button == threeD ? static_cast<QAbstractButton*>(push) : threeD;
        QSignalSpy others(other, &QAbstractButton::clicked);
        button->setFocus();
        int expected = 0;
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            QTest::keyClick(button, key);
            ++expected;
            EXPECT_TRUE(QTest::qWaitFor([&] { return mine.count() == expected; })) << QTest::toString(key);
        }
        EXPECT_EQ(others.count(), 0);
    }
    EXPECT_FALSE(push->isDefault());
    EXPECT_FALSE(push->autoDefault());
}

TEST_F(ButtonsTest, ThreeDButtonStaysOutOfTheTabChainButTakesTheFocusWhenTold) {
    push->setFocus();
    QTest::keyClick(push, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), threeD);
    threeD->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), threeD);
}

TEST(SpinButton, EachPressOnAHalfReportsOnce) {
    test::qtApp();
    windows::SpinButton spin;
    spin.resize(17, 33);
    spin.show();
    QSignalSpy ups(&spin, &windows::SpinButton::up), downs(&spin, &windows::SpinButton::down);
    QTest::mousePress(&spin, Qt::LeftButton, {}, {8, 4});
    QTest::qWait(600);  // held: no repeat
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, {8, 4});
    QTest::mouseClick(&spin, Qt::LeftButton, {}, {8, 28});
    QTest::mouseClick(&spin, Qt::LeftButton, {}, {8, 28});
    EXPECT_EQ(ups.count(), 1);
    EXPECT_EQ(downs.count(), 2);
    spin.setEnabled(false);
    QTest::mouseClick(&spin, Qt::LeftButton, {}, {8, 4});
    EXPECT_EQ(ups.count(), 1) << "a disabled spin button reports nothing";
}

// A keyboard or a switch presses the arrows as a click does: once per key press or action.
TEST(SpinButton, KeysAndAccessibleActionsPressTheArrowsOnce) {
    test::qtApp();
    windows::SpinButton spin;
    spin.setAccessibleName("Pizzas to bake");
    spin.setFocusPolicy(Qt::StrongFocus);
    spin.resize(17, 33);
    spin.show();
    spin.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&spin));
    spin.setFocus();
    QSignalSpy ups(&spin, &windows::SpinButton::up), downs(&spin, &windows::SpinButton::down);
    QTest::keyClick(&spin, Qt::Key_Up);
    QTest::keyClick(&spin, Qt::Key_Down);
    QTest::keyClick(&spin, Qt::Key_Down);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&spin, &held);
    EXPECT_EQ(ups.count(), 1) << "a held key does not repeat";
    EXPECT_EQ(downs.count(), 2);

    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(&spin);
    ASSERT_TRUE(a11y && a11y->actionInterface() && a11y->valueInterface());
    EXPECT_EQ(a11y->role(), QAccessible::SpinBox);
    spin.setValue(3, 0, 8);
    EXPECT_EQ(a11y->valueInterface()->currentValue().toInt(), 3);
    EXPECT_EQ(a11y->valueInterface()->maximumValue().toInt(), 8);
    a11y->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    a11y->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(ups.count(), 2);
    EXPECT_EQ(downs.count(), 3);
    spin.setEnabled(false);
    a11y->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(ups.count(), 2) << "a disabled spin button offers nothing";
}

TEST(GroupFrame, DisablingItDisablesWhatLiesInIt) {
    test::qtApp();
    windows::GroupFrame frame;
    auto* button = new windows::PushButton(&frame);
    frame.setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(button->isEnabledTo(&frame)) << "the button's own flag is untouched";
    frame.setEnabled(true);
    EXPECT_TRUE(button->isEnabled());
}

TEST(Centring, HalfTheDifferenceWithHalvesToEven) {
    struct Case {
        QSize screen, outer;
        QPoint expected;
    };
    const Case cases[] = {
        {{1024, 768}, {647, 444}, {188, 162}},
        {{1024, 768}, {643, 441}, {190, 164}},    // 190.5 and 163.5
        {{1024, 768}, {645, 443}, {190, 162}},    // 189.5 and 162.5
        {{1920, 1080}, {1920, 1080}, {0, 0}},
        {{640, 480}, {647, 444}, {-4, 18}},       // -3.5: wider than the screen
        {{400, 300}, {475, 268}, {-38, 16}},      // -37.5
        {{400, 300}, {405, 310}, {-2, -5}},       // -2.5
    };
    for (const Case& c : cases)
        EXPECT_EQ(windows::centredPosition(c.screen, c.outer), c.expected)
            << c.screen.width() << "x" << c.screen.height() << " / " << c.outer.width() << "x" << c.outer.height();
}

TEST(CarPictures, TheCarSeenFromAbove) {
    const QImage horiz = windows::carPicture(day::CarPicture::eastWest);
    const QImage vert = windows::carPicture(day::CarPicture::northSouth);
    ASSERT_EQ(horiz.size(), QSize(15, 15));
    ASSERT_EQ(vert.size(), QSize(15, 15));
    EXPECT_TRUE(windows::carPicture(day::CarPicture::none).isNull());
    const QRgb W = qRgb(255, 255, 255), K = qRgb(0, 0, 0), Y = qRgb(255, 255, 0);
    int counts[3] = {};
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) {
            const QRgb p = horiz.pixel(x, y);
            ASSERT_TRUE(p == W || p == K || p == Y) << x << "," << y;
            counts[p == W ? 0 : p == K ? 1 : 2]++;
            // The north-south car is the east-west one turned a quarter.
            EXPECT_EQ(vert.pixel(y, x), p) << x << "," << y;
            // Both are mirror-symmetric on both axes.
            EXPECT_EQ(horiz.pixel(14 - x, y), p);
            EXPECT_EQ(horiz.pixel(x, 14 - y), p);
        }
    EXPECT_EQ(counts[0], 58);   // white corners and gaps
    EXPECT_EQ(counts[1], 112);  // outline, two pixels wide, and wheels
    EXPECT_EQ(counts[2], 55);   // yellow body
    // The yellow never meets the map: every neighbour of a yellow pixel is yellow or black.
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            if (horiz.pixel(x, y) == Y)
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}})
                    EXPECT_NE(horiz.pixel(x + dx, y + dy), W) << "yellow at " << x << "," << y << " meets white";
    // Wheels above and below the east-west car, corners white.
    EXPECT_EQ(horiz.pixel(1, 0), K);
    EXPECT_EQ(horiz.pixel(7, 0), W);
    EXPECT_EQ(horiz.pixel(0, 0), W);
    EXPECT_EQ(horiz.pixel(7, 7), Y);
}

// A panel drawn ahead on its thread paints what it would have painted in place; whatever changes
// between the drawing and the paint shows in the paint, never the drawing made before.
TEST(ThreeDPanel, DrawnAheadPaintsAsInPlaceAndAnyChangeShows) {
    test::qtApp();
    const auto set = [](windows::ThreeDPanel& panel) {
        panel.resize(273, 145);
        panel.setFont(windows::layoutFont(QStringLiteral("Comic Sans MS"), 9.75, false, true));
        QPalette colours = panel.palette();
        colours.setColor(QPalette::Window, QColor(0, 0, 192));
        colours.setColor(QPalette::WindowText, Qt::yellow);
        panel.setPalette(colours);
        panel.setText(QStringLiteral("Crustopolis is free from Brightwick. Enjoy it, and share it with your friends!"));
    };
    const std::pair<const char*, std::function<void(windows::ThreeDPanel&)>> changes[] = {
        {"nothing", [](windows::ThreeDPanel&) {}},
        {"text", [](windows::ThreeDPanel& p) { p.setText(QStringLiteral("Visit Brightwick's web site")); }},
        {"alignment", [](windows::ThreeDPanel& p) { p.setAlignment(Qt::AlignLeft | Qt::AlignTop); }},
        {"font", [](windows::ThreeDPanel& p) { p.setFont(windows::layoutFont(QStringLiteral("Arial"), 12, true)); }},
        {"colours", [](windows::ThreeDPanel& p) {
             QPalette colours = p.palette();
             colours.setColor(QPalette::WindowText, Qt::white);
             p.setPalette(colours);
         }},
        {"size", [](windows::ThreeDPanel& p) { p.resize(200, 120); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        windows::ThreeDPanel ahead, inPlace;
        set(ahead);
        set(inPlace);
        ahead.drawAhead(ahead.devicePixelRatioF());
        change(ahead);
        change(inPlace);
        const QImage painted = ahead.grab().toImage(), expected = inPlace.grab().toImage();
        ASSERT_EQ(painted.size(), expected.size());
        EXPECT_TRUE(painted == expected);
    }
}

}  // namespace
