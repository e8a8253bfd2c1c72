// The no-display checks.
#include "no_display.h"

#include <cstdio>
#include <cstdlib>

#include <QString>
#include <QtGlobal>

namespace app {
namespace {

// A message handler is a plain function with no state of its own, so the one it replaces is kept
// here. There is room for one, so guards must not overlap.
QtMessageHandler previousHandler = nullptr;

void startHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        // Qt's own warnings (which display it tried) still reach the terminal.
        if (previousHandler) previousHandler(type, context, message);
        return;
    }
    // Only the message's first line is printed.
    std::fprintf(stderr, "crustopolis: cannot open the display: %s\n",
                 qPrintable(message.section(QLatin1Char('\n'), 0, 0)));
    // Ends the process before Qt can abort after a fatal message; no destructors or atexit
    // handlers run.
    std::_Exit(1);
}

}  // namespace

bool displayNamed() {
    // A variable set to an empty value counts as not set.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

FatalStartGuard::FatalStartGuard() { previousHandler = qInstallMessageHandler(startHandler); }

FatalStartGuard::~FatalStartGuard() { qInstallMessageHandler(previousHandler); }

}  // namespace app
