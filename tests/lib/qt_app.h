// The one QApplication every window test shares; call qtApp() before making any widget.
#pragma once

#include <QApplication>

namespace test {

inline QApplication& qtApp() {
    // A test program that made its own application (on a platform it chose) keeps it.
    if (auto* own = qobject_cast<QApplication*>(QCoreApplication::instance())) return *own;
    // Offscreen, so the widget tests need no display, unless the run asks for a platform.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "window_tests";
    static char* argv[] = {name, nullptr};
    // Left alive until the process ends: destroying it among the other statics at exit runs
    // after Qt's own globals are gone and crashes once windows have been shown and activated.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace test
