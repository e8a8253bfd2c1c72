// The checked lookup: a widget that is missing, or not of the class asked for, stops the program
// with its name instead of coming back as a null pointer.
#include <gtest/gtest.h>

#include <QLabel>

#include <string>

#include "lib/qt_app.h"
#include "windows/views/about_window.h"
#include "windows/views/widget_lookup.h"

namespace {

std::string named(auto id) { return "named \"" + std::string(windows::layoutName(id)) + "\""; }

TEST(WidgetLookupDeathTest, StopsWithTheNameOfAMissingOrMistypedWidget) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto about = [] {
        test::qtApp();
        return std::make_unique<windows::AboutWindow>();
    };
    EXPECT_DEATH(windows::widget<QLabel>(*about(), day::Button::aboutOk), "has no QLabel " + named(day::Button::aboutOk));
    EXPECT_DEATH(windows::widget(*about(), day::Button::startPause), "has no QWidget " + named(day::Button::startPause));
    // It has no public name; that must not match whichever child has none either.
    EXPECT_DEATH(windows::widget(*about(), day::Button::resultsReturn), "has no QWidget named \"\"");
}

}  // namespace
