// Window benchmarks of the game itself:
//   window_bench map [runs]     median time of a full repaint of the map holding 40 order cells
//   window_bench play SECONDS   CPU share of a running day with the car always driving
//   window_bench shots DIR      screenshots of the three windows during a played day
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/game.h"
#include "app/sound_output.h"
#include "app/steady_clock.h"
#include "day/geometry.h"
#include "lib/headless_day.h"
#include "platform/random.h"
#include "windows/views/about_window.h"
#include "windows/controls/city_map.h"
#include "windows/views/main_window.h"
#include "windows/views/results_window.h"
#include "windows/views/widget_lookup.h"

namespace {

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void click(QWidget& window, auto id) { windows::widget<QAbstractButton>(window, id).click(); }

QPoint blockCentre(day::Block b) {
    const day::Rect r = day::blockRect(b);
    return {r.left + r.width / 2, r.top + r.height / 2};
}

// The real game on the real clock, as main() builds it.
struct RealGame {
    app::SteadyClock clock;
    platform::SeededRandom random;
    std::unique_ptr<app::SoundOutput> speakers = app::makeSpeakers();
    app::Game game{clock, random, *speakers};
};

int mapRepaint(int runs) {
    // A day with a call at every clock tick, each on a block of its own: 40 open orders.
    test::HeadlessDay day;
    day.click(day::Button::aboutOk);
    day.draws.shopAt({2, 2});
    for (int i = 0; i < 40; ++i) day.draws.callAt({i % 20 + 1, i / 20 + 11}, 5);  // rows 11 and 12
    day.click(day::Button::startPause);
    day.wait(39 * 2500);
    if (day.day().board().size() != 40) {
        std::fprintf(stderr, "expected 40 orders, got %zu\n", day.day().board().size());
        return 1;
    }
    windows::CityMap map;
    map.sync(day.day(), day.midend().mapDrawing(), day.midend().cursor());
    QImage image(day::MapSize, day::MapSize, QImage::Format_RGB32);
    std::vector<qint64> ns;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        map.render(&image);
        ns.push_back(t.nsecsElapsed());
    }
    std::nth_element(ns.begin(), ns.begin() + runs / 2, ns.end());
    std::printf("map_repaint_us %.1f\n", ns[runs / 2] / 1000.0);
    return 0;
}

// Keeps the car driving between two far corners of the map for as long as the day runs.
void keepDriving(app::Game& game, QObject& owner) {
    auto* timer = new QTimer(&owner);
    auto leg = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [&game, leg] {
        const day::Elements& el = game.day().elements();
        if (el.usable(day::El::loadCarButton)) click(*game.mainWindow(), day::Button::loadCar);
        if (el.usable(day::El::goButton)) {
            const day::Block target = (*leg)++ % 2 ? day::Block{1, 1} : day::Block{20, 20};
            const QPoint p = blockCentre(target);
            emit (*game.mainWindow()).map()->pressed(p.x(), p.y());
        }
    });
    timer->start(250);
}

void startDay(app::Game& game) {
    game.start();
    click(game.aboutWindow(), day::Button::aboutOk);
    click(*game.mainWindow(), day::Button::startPause);
}

int play(int seconds) {
    RealGame real;
    startDay(real.game);
    keepDriving(real.game, real.game);
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    // exit, not quit: quit first asks each window to close, and the main window takes a close
    // request as Stop and stays.
    QTimer::singleShot(seconds * 1000, [&] {
        const double cpu = cpuSeconds() - cpu0;
        std::printf("cpu_percent %.3f\nunits_driven %d\n", 100.0 * cpu / (wall.elapsed() / 1000.0),
                    real.game.day().state().unitsDriven);
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}

int shots(const QString& dir) {
    QDir().mkpath(dir);
    RealGame real;
    app::Game& game = real.game;
    const auto shoot = [dir](const char* name) {
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/" + name + ".png");
    };
    // A script of moments: what to do, and when (seconds after the day starts).
    struct Step {
        int at;
        std::function<void()> act;
    };
    const std::vector<Step> steps = {
        {0, [&] { shoot("1-about"); startDay(game); keepDriving(game, game); }},
        {1, [&] { click(*game.mainWindow(), day::Button::bake); }},
        {25, [&] { shoot("2-main-driving"); click(*game.mainWindow(), day::Button::info); }},
        {27, [&] {
             shoot("3-about-modal");
             click(game.aboutWindow(), day::Button::aboutOk);
             click(*game.mainWindow(), day::Button::exitStop);
         }},
        {28, [&] { shoot("4-results"); click(*game.resultsWindow(), midend::WidgetId::resultsReturnButton); }},
        {29, [&] { shoot("5-main-idle"); QCoreApplication::exit(0); }},
    };
    for (const Step& s : steps) QTimer::singleShot(1000 + s.at * 1000, s.act);
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    const QString mode = argc > 1 ? argv[1] : "";
    if (mode == "map") return mapRepaint(argc > 2 ? std::atoi(argv[2]) : 2001);
    if (mode == "play" && argc > 2) return play(std::atoi(argv[2]));
    if (mode == "shots" && argc > 2) return shots(argv[2]);
    std::fprintf(stderr, "usage: window_bench map [runs] | play SECONDS | shots DIR\n");
    return 2;
}
