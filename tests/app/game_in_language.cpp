// The game as main() starts it, in the language its arguments and the desktop choose. It plays a
// short day through the windows (OK, Start, Stop) and prints what the player reads, for
// game_in_language.sh:
//   language CODE
//   english-captions yes|no   every caption of the About, main and results windows is the
//                             English of their layout tables, byte for byte
//   about TEXT OF THE WEB SITE BUTTON / main THE OVEN'S TITLE, THE START BUTTON /
//   results THE WINDOW'S TITLE, ITS RETURN BUTTON / help TITLE OF THE HELP PAGE /
//   qt-cancel QT'S OWN "Cancel" BUTTON TEXT
#include <cstdio>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>

#include "app/game.h"
#include "day/names.h"
#include "app/language.h"
#include "app/settings_setup.h"
#include "app/sound_output.h"
#include "app/steady_clock.h"
#include "platform/random.h"
#include "windows/views/about_window.h"
#include "windows/controls/group_frame.h"
#include "windows/views/help_viewer.h"
#include "midend/layout.h"
#include "windows/views/layout_builder.h"
#include "windows/views/main_window.h"
#include "windows/views/results_window.h"
#include "windows/views/widget_lookup.h"
#include "windows/controls/three_d_panel.h"

namespace {

QString shownCaption(const QWidget& w) {
    if (auto* label = qobject_cast<const QLabel*>(&w)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&w)) return button->text();
    if (auto* frame = qobject_cast<const windows::GroupFrame*>(&w)) return frame->title();
    if (auto* panel = qobject_cast<const windows::ThreeDPanel*>(&w)) return panel->text();
    return {};
}

// Whether the window's title and every caption its table gives (but the figures the results
// replace) are the table's English.
bool inEnglish(const QWidget& window, const midend::WindowLayout& layout, const day::Results* shown = nullptr) {
    const auto replaced = [&](std::string_view name) {
        if (!shown) return false;
        for (const auto& [label, caption] : shown->labels)
            if (day::resultLabelName(label) == name) return true;
        return name == midend::layoutName(midend::WidgetId::hourlyProfit);
    };
    bool english = window.windowTitle() == QString::fromUtf8(layout.title.data(), qsizetype(layout.title.size()));
    for (const midend::Element& e : layout.elements) {
        if (e.caption.empty() || replaced(e.name)) continue;
        const QString table = QString::fromUtf8(e.caption.data(), qsizetype(e.caption.size()));
        if (shownCaption(*windows::element(window, e.name)) != table) {
            std::fprintf(stderr, "not English: %s\n", std::string(e.name).c_str());
            english = false;
        }
    }
    return english;
}

QByteArray text(const QWidget& window, auto id) { return shownCaption(windows::widget(window, id)).toUtf8(); }

void settle() {
    for (int i = 0; i < 5; ++i) QTest::qWait(20);
}

}  // namespace

int main(int argumentCount, char** argv) {
    int argc = 1;
    QApplication qt(argc, argv);
    // As the game chooses it: the settings files, then the command line.
    const std::string language = app::readSettings({argv + 1, argv + argumentCount}).language;
    app::setUpChosenLanguage(language);

    app::SteadyClock clock;
    platform::SeededRandom random;
    app::Silence silence;
    app::Game game(clock, random, silence);
    game.start();
    settle();
    windows::AboutWindow& about = game.aboutWindow();
    bool english = inEnglish(about, midend::aboutLayout());
    const QByteArray webSite = text(about, day::Button::aboutWebSite);

    windows::widget<QAbstractButton>(about, day::Button::aboutOk).click();
    settle();
    windows::MainWindow* main = game.mainWindow();
    if (!main) return 1;
    english = inEnglish(*main, midend::mainLayout()) && english;
    const QByteArray oven = text(*main, day::El::ovenFrame), start = text(*main, day::Button::startPause);

    // A short day: Start, then Stop, which shows the results.
    main->startPauseButton()->click();
    settle();
    windows::widget<QAbstractButton>(*main, day::Button::exitStop).click();
    settle();
    windows::ResultsWindow* results = game.resultsWindow();
    if (!results) return 1;
    if (!game.day().results()) return 1;
    english = inEnglish(*results, midend::resultsLayout(), &*game.day().results()) && english;

    QApplication::setActiveWindow(results);
    QTest::keyClick(results, Qt::Key_F1);
    settle();

    std::printf("language %s\n", language.c_str());
    std::printf("english-captions %s\n", english ? "yes" : "no");
    std::printf("about %s\n", webSite.constData());
    std::printf("main %s, %s\n", oven.constData(), start.constData());
    std::printf("results %s, %s\n", results->windowTitle().toUtf8().constData(), text(*results, midend::WidgetId::resultsReturnButton).constData());
    const windows::HelpViewer* help = game.helpViewer();
    std::printf("help %s\n", help && help->isVisible() ? help->browser()->documentTitle().toUtf8().constData()
                                                       : "(not shown)");
    std::printf("qt-cancel %s\n", QCoreApplication::translate("QPlatformTheme", "Cancel").toUtf8().constData());
    return 0;
}
