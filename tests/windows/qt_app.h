// The one QApplication every window test shares; call qtApp() before making any widget.
#pragma once

#include <QApplication>

namespace test {

inline QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "window_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

}  // namespace test
