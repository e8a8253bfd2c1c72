// The game as main() starts it, in the language its arguments and the desktop choose; it presses
// F1 on the first window and prints what the player would read, for game_in_language.sh:
//   language CODE / help TITLE OF THE HELP PAGE / qt-cancel QT'S OWN "Cancel" BUTTON TEXT
#include <cstdio>

#include <QApplication>
#include <QTest>
#include <QTextBrowser>

#include "app/game.h"
#include "app/language.h"
#include "app/sound_output.h"
#include "app/steady_clock.h"
#include "platform/random.h"
#include "windows/about_window.h"
#include "windows/help_viewer.h"

int main(int argumentCount, char** argv) {
    int argc = 1;
    QApplication qt(argc, argv);
    const std::string language = app::setUpLanguage({argv + 1, argv + argumentCount});

    app::SteadyClock clock;
    platform::SeededRandom random;
    app::Silence silence;
    app::Game game(clock, random, silence);
    game.start();
    QApplication::setActiveWindow(&game.aboutWindow());
    QTest::keyClick(&game.aboutWindow(), Qt::Key_F1);

    std::printf("language %s\n", language.c_str());
    const windows::HelpViewer* help = game.helpViewer();
    std::printf("help %s\n", help && help->isVisible()
                                 ? help->browser()->documentTitle().toUtf8().constData()
                                 : "(not shown)");
    std::printf("qt-cancel %s\n", QCoreApplication::translate("QPlatformTheme", "Cancel").toUtf8().constData());
    return 0;
}
