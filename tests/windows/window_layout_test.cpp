// The three windows against their layout tables: every element where the table puts it, in its
// container, with its font, and the colours that matter sampled from what the window paints.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>

#include <memory>

#include "day/results.h"
#include "lib/qt_app.h"
#include "windows/views/about_window.h"
#include "windows/text/fonts.h"
#include "midend/layout.h"
#include "windows/views/layout_builder.h"
#include "windows/views/main_window.h"
#include "windows/views/results_window.h"

namespace {

using midend::Element;
using midend::WindowLayout;

// Checks real windows against their layout tables, then samples the colours they paint. A table's
// address is the parameter of the layout test; it selects the window to build, and the table's
// entries are then looked up by name in that window and compared one by one. The font test pins
// layoutFont to literal sizes and families, because the layout test takes its expected fonts from
// that same function. Qt needs its application object before any widget, so test::qtApp() runs
// ahead of each window built here.
std::unique_ptr<QWidget> makeWindow(const WindowLayout& layout) {
    test::qtApp();
    // Tables are told apart by address, not by content, so a copy of a layout would fall through
    // to the results window.
    if (&layout == &midend::mainLayout()) return std::make_unique<windows::MainWindow>();
    if (&layout == &midend::aboutLayout()) return std::make_unique<windows::AboutWindow>();
    return std::make_unique<windows::ResultsWindow>(day::Results{});
}

// The length is passed because a string_view need not end in a null character.
QString name(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

class LayoutTest : public ::testing::TestWithParam<const WindowLayout*> {};

TEST_P(LayoutTest, EveryElementSitsWhereTheTablePutsIt) {
    const WindowLayout& layout = *GetParam();
    const auto window = makeWindow(layout);
    EXPECT_EQ(window->objectName(), name(layout.name));
    EXPECT_EQ(window->windowTitle(), name(layout.title));
    EXPECT_EQ(window->size(), QSize(layout.width, layout.height));
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the user cannot resize it";
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    // The masked value is non-zero if even one of these hints is set, so this single check
    // requires all of them to be absent.
    EXPECT_FALSE(flags & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));

    for (const Element& e : layout.elements) {
        SCOPED_TRACE(std::string(e.name));
        QWidget* w = windows::element(*window, e.name);
        // Stops the test at the first missing element, since the lines below dereference w; later
        // elements then go unchecked.
        ASSERT_NE(w, nullptr);
        // Qt gives geometry relative to the parent widget, so left and top count from the
        // container's corner for a nested element.
        EXPECT_EQ(w->geometry(), QRect(e.left, e.top, e.width, e.height));
        // An empty parent name means the element sits directly on the window.
        const QWidget* container = e.parent.empty() ? window.get() : windows::element(*window, e.parent);
        EXPECT_EQ(w->parentWidget(), container);
        EXPECT_FALSE(w->accessibleName().isEmpty());
        // In a Qt caption the ampersand marks the access key; it must not reach the name a screen
        // reader speaks.
        EXPECT_FALSE(w->accessibleName().contains(QLatin1Char('&')));

        const midend::FontSpec f = midend::effectiveFont(layout, e);
        // The table's family may be mapped to another, as Arial is to Liberation Sans, so family
        // and size are compared with this font and not with the table's own words.
        const QFont expected = windows::layoutFont(name(f.family), f.points, f.bold, f.italic);
        EXPECT_EQ(w->font().family(), expected.family());
        EXPECT_EQ(w->font().pixelSize(), expected.pixelSize());
        EXPECT_EQ(w->font().bold(), f.bold);
        EXPECT_EQ(w->font().italic(), f.italic);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutTest,
                         ::testing::Values(&midend::mainLayout(), &midend::aboutLayout(),
                                           &midend::resultsLayout()),
                         [](const auto& info) { return std::string(info.param->name); });

TEST(LayoutFonts, PointsBecomePixelsAt96Dpi) {
    test::qtApp();
    // Pixels are points times 96/72: 9.75 gives 13 and 14.25 gives 19. Each size here comes out
    // whole, so rounding is not exercised.
    const std::pair<double, int> sizes[] = {{9, 12},     {9.75, 13}, {11.25, 15}, {8.25, 11},
                                            {12, 16},    {14.25, 19}, {18, 24},   {24, 32}};
    for (const auto& [points, pixels] : sizes)
        EXPECT_EQ(windows::layoutFont("Arial", points).pixelSize(), pixels) << points;
    EXPECT_EQ(windows::layoutFont("Arial", 9).family(), "Liberation Sans");
    EXPECT_EQ(windows::layoutFont("Times New Roman", 9).family(), "Liberation Serif");
    EXPECT_EQ(windows::layoutFont("Courier New", 9).family(), "Liberation Mono");
    EXPECT_EQ(windows::layoutFont("Comic Sans MS", 9).family(), "Comic Neue");
    EXPECT_EQ(windows::layoutFont("MS Sans Serif", 9).family(), "Liberation Sans");
    // The free fonts are installed, so nothing falls back to some other face.
    for (const char* family : {"Arial", "Times New Roman", "Courier New", "Comic Sans MS"}) {
        const QFont font = windows::layoutFont(family, 12);
        // QFontInfo reports the face Qt really picked, while QFont only repeats the one requested;
        // they differ when a font is absent.
        EXPECT_EQ(QFontInfo(font).family(), font.family()) << family;
    }
}

// Rendered colours at chosen points, in window coordinates.
struct Sample {
    const char* what;
    QPoint at;
    // Written as 0xRRGGBB with no alpha; QColor built from a QRgb ignores alpha, so that does not
    // affect the comparison.
    QRgb colour;
};

void expectColours(QWidget& window, std::initializer_list<Sample> samples) {
    window.show();
    const QImage img = window.grab().toImage();
    // Comparing names such as #0000c0 makes a failure print readable colours.
    for (const Sample& s : samples)
        EXPECT_EQ(QColor(img.pixel(s.at)).name().toStdString(), QColor(s.colour).name().toStdString()) << s.what;
}

TEST(WindowColours, MainWindow) {
    test::qtApp();
    windows::MainWindow window;
    expectColours(window, {
        {"window background", {384, 390}, 0x0000C0},
        {"Sales frame", {392 + 4, 8 + 50}, 0xD00000},
        {"Time frame behind the clock", {512 + 10, 8 + 20}, 0xD00000},
        {"oven frame", {392 + 4, 328 + 66}, 0xD00000},
        {"Pizzas Ready frame", {512 + 10, 328 + 30}, 0xD00000},
        {"Shape2 fill", {395, 202}, 0x00FFFF},
        {"Shape2 outline", {392, 230}, 0x000000},
        {"Line4", {500, 192}, 0x00FFFF},
        {"Line3", {500, 320}, 0x00FFFF},
        {"car message", {490, 260}, 0xFFFFFF},
        {"map", {16 + 2, 8 + 2}, 0xFFFFFF},
    });
    // The heading's text is yellow; the window clips it at its right edge.
    const QImage img = window.grab().toImage();
    // Counts exact yellow only, over 201 by 16 pixels; glyph edges blended with the background are
    // not counted, hence a threshold far below the area.
    int yellow = 0;
    for (int x = 440; x < 641; ++x)
        for (int y = 72; y < 88; ++y) yellow += img.pixel(x, y) == qRgb(0xFF, 0xFF, 0) ? 1 : 0;
    EXPECT_GT(yellow, 50);
}

TEST(WindowColours, AboutWindow) {
    test::qtApp();
    windows::AboutWindow window;
    expectColours(window, {
        {"light yellow background", {300, 225}, 0xFFFF80},
        {"about panel", {192 + 10, 8 + 10}, 0x0000C0},
    });
}

TEST(WindowColours, ResultsWindow) {
    test::qtApp();
    windows::ResultsWindow window(day::Results{});
    // Rows 95 and 96 are neighbours, so the two band samples together fix where the outline starts
    // to the pixel.
    expectColours(window, {
        {"cyan band", {305, 80}, 0x00FFFF},
        {"band's lower outline", {100, 96}, 0x000000},
        {"band above the outline", {100, 95}, 0x00FFFF},
        {"pale yellow body", {20, 250}, 0xFFFFC0},
        {"Line1", {208, 125}, 0x000000},
    });
}

}  // namespace
