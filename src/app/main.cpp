// crustopolis: the pizza-delivery day on the desktop.
#include <cstdio>
#include <optional>

#include <QApplication>

#include "game.h"
#include "language.h"
#include "no_display.h"
#include "platform/random.h"
#include "sound_output.h"
#include "steady_clock.h"

int main(int argumentCount, char** argv) {
    if (!app::displayNamed()) {
        std::fprintf(stderr, "crustopolis: no display found; start it from a desktop session "
                             "(neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return 1;
    }
    // Qt sees only the program's name; of the arguments the game reads only --lang.
    int argc = 1;
    std::optional<QApplication> qt;
    {
        app::FatalStartGuard guard;
        qt.emplace(argc, argv);
    }
    app::setUpLanguage({argv + 1, argv + argumentCount});
    // The windows come and go with the day; the program ends only by Exit or a window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    // Wayland desktops match the running windows to the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brightwick.Crustopolis"));

    app::SteadyClock clock;
    platform::SeededRandom random;
    const auto speakers = app::makeSpeakers();
    app::Game game(clock, random, *speakers);
    QObject::connect(&game, &app::Game::finished, &*qt, &QCoreApplication::quit, Qt::QueuedConnection);
    game.start();
    return QApplication::exec();
}
