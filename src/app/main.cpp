// crustopolis: the pizza-delivery day on the desktop.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>

#include "first_paint.h"
#include "game.h"
#include "language.h"
#include "no_display.h"
#include "own_voice.h"
#include "platform/random.h"
#include "settings_setup.h"
#include "sound_output.h"
#include "steady_clock.h"
#include "window_system.h"
#include "windows/access/accessibility.h"
#include "windows/text/fonts.h"

int main(int argumentCount, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argumentCount);
    if (app::answeredInfoRequest(arguments)) return 0;
    if (!app::displayNamed()) {
        std::fprintf(stderr, "crustopolis: no display found; start it from a desktop session "
                             "(neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return 1;
    }
    windows::readFontConfigurationAhead();
    const midend::Settings settings = app::readSettings(arguments);
    // Qt sees only the program's name and the window system chosen for it; the arguments are
    // the game's settings. (An option, not QT_QPA_PLATFORM: the programs the game starts,
    // such as a web browser, keep the desktop's own.)
    std::vector<std::string> qtArguments{argv[0]};
    if (const auto windowSystem = app::chosenWindowSystem(std::getenv))
        qtArguments.insert(qtArguments.end(), {"-platform", *windowSystem});
    std::vector<char*> qtArgv;
    for (std::string& argument : qtArguments) qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int argc = int(qtArguments.size());
    std::optional<QApplication> qt;
    {
        app::FatalStartGuard guard;
        const app::ScaleWhileQtStarts scale(settings.scale);
        qt.emplace(argc, qtArgv.data());
    }
    const std::string& language = settings.language;
    app::setUpChosenLanguage(language);
    windows::chooseFonts(settings.font, language);
    windows::lookUpFontsAhead();
    // The windows come and go with the day; the program ends only by Exit or a window closed
    // (and under the classroom lock not at all).
    QApplication::setQuitOnLastWindowClosed(false);
    // Wayland desktops match the running windows to the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.brightwick.Crustopolis"));

    // While the desktop's screen reader is on, the announcements are said in the game's own voice
    // (own_voice.h), in the game's language.
    app::ScreenReaderWatch screenReader;
    app::afterFirstPaint([&screenReader] { screenReader.watch(); });
    // speech-dispatcher's voices are named by language, Brazilian Portuguese apart ("de" for de_CH).
    app::OwnVoice voice(language == "pt_BR" ? "pt-BR" : language.substr(0, language.find('_')));
    windows::Announcer::setOwnVoice([&](const QString& message) {
        return screenReader.on() && voice.say(message.toStdString());
    });

    app::SteadyClock clock;
    platform::SeededRandom random;
    const auto speakers = app::makeSpeakers();
    speakers->setMuted(!settings.sound);
    app::Game game(clock, random, *speakers, settings.pace);
    game.setKiosk(settings.kiosk);
    game.setFullScreen(settings.fullscreen);
    QObject::connect(&game, &app::Game::finished, &*qt, &QCoreApplication::quit, Qt::QueuedConnection);
    game.start();
    const int status = QApplication::exec();
    windows::Announcer::setOwnVoice({});
    return status;
}
