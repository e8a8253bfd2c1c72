// crustopolis-screens: plays one fixed day of the desktop game on virtual time and writes a
// picture of each window at the day's milestones, to compare two builds pixel by pixel.
// Usage: crustopolis-screens OUT_DIR   (on Qt's offscreen platform unless QT_QPA_PLATFORM says)
//
// The day is the browser's (tools/screens/page.mjs): the same seed, the same clip lengths, the
// same input at the same moments, so the two front ends play the same orders.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <random>

#include "app/game.h"
#include "app/sound_output.h"
#include "platform/timer_engine.h"
#include "platform/wave.h"
#include "windows/views/about_window.h"
#include "windows/views/main_window.h"
#include "windows/views/results_window.h"

namespace {

// The browser's wall clock when the About window's OK seeds the day, in microseconds, as its
// system clock counts them.
constexpr std::uint64_t DaySeed = 1'767'614'400'000'000;

// The game's generator, seeded with the browser's moment instead of this machine's.
class FixedSeed : public day::Random {
public:
    void seed() override { engine_.seed(DaySeed); }
    double next() override {
        const double r = uniform_(engine_);
        return r < 1.0 ? r : 0.0;
    }

private:
    std::mt19937_64 engine_{0};
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};

// Nothing is heard, but each clip lasts as long as its file, as in the browser: a ring the rules
// wait for holds the day as long.
class TimedSilence : public app::SoundOutput {
public:
    void prepare() override {}
    std::chrono::milliseconds play(day::Clip, const std::string& bytes) override {
        const auto pcm = platform::wave::parse(bytes);
        return pcm ? std::chrono::duration_cast<std::chrono::milliseconds>(pcm->duration()) : std::chrono::milliseconds{};
    }
    void setMuted(bool muted) override { muted_ = muted; }
    bool muted() const override { return muted_; }

private:
    bool muted_ = false;
};

[[noreturn]] void fail(const QString& what) {
    std::fprintf(stderr, "crustopolis-screens: %s\n", qPrintable(what));
    std::exit(1);
}

// A window's element by its layout name.
template <class W = QWidget>
W& element(QWidget& window, const char* name) {
    W* w = window.findChild<W*>(QString::fromLatin1(name));
    if (!w) fail(QStringLiteral("%1 has no %2").arg(window.objectName(), QLatin1String(name)));
    return *w;
}

class ScriptedDay {
public:
    explicit ScriptedDay(QString out) : out_(std::move(out)) {}

    void play() {
        game_.start();
        wait(100);
        shoot("desktop-1-about", game_.aboutWindow());
        click(game_.aboutWindow(), "cmdRun");  // OK
        wait(400);
        QWidget& main = *game_.mainWindow();
        shoot("desktop-2-idle", main);

        click(main, "cmdNew");  // Start
        wait(27'400);           // two calls
        QWidget& oven = element(main, "spnBake");
        for (int i = 0; i < 3; ++i) {  // the upper arrow: three to bake
            QTest::mouseClick(&oven, Qt::LeftButton, {}, {oven.width() / 2, 5});
            wait(100);
        }
        click(main, "cmdBake");
        click(main, "cmdLoad");
        pressBlock(main, firstOrder(main));
        wait(2900);  // the car on its way, the pizzas in the oven
        shoot("desktop-3-midday", main);

        click(main, "cmdNew");  // Pause
        wait(400);
        shoot("desktop-4-paused", main);

        click(main, "cmdNew");  // on with the day: the car delivers
        wait(9900);
        click(main, "cmdexit");  // Stop
        wait(2900);
        if (!game_.resultsWindow()) fail("Stop brought no results window");
        shoot("desktop-5-results", *game_.resultsWindow());
    }

private:
    void wait(platform::Millis ms) {
        game_.runUntil(clock_, clock_.now() + ms);
        QApplication::processEvents();
    }

    // A mouse click in the middle of a button, as the player makes it (the focus follows).
    void click(QWidget& window, const char* name) {
        auto& button = element<QAbstractButton>(window, name);
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
        wait(100);
    }

    // The first order's block, as the board shows it: "6:01   (18,6)     1".
    static QPoint firstOrder(QWidget& main) {
        auto& board = element<QListWidget>(main, "lstPizza");
        const QRegularExpressionMatch m = board.count() ? QRegularExpression(QStringLiteral("\\((\\d+),(\\d+)\\)"))
                                                              .match(board.item(0)->text())
                                                        : QRegularExpressionMatch();
        if (!m.hasMatch()) fail("no order on the board");
        return {m.captured(1).toInt(), m.captured(2).toInt()};
    }

    // A press in the middle of a block of the map: blocks are 16 pixels, (1,1) at the bottom left.
    void pressBlock(QWidget& main, QPoint block) {
        const QPoint at(24 + 16 * (block.x() - 1) + 8, 336 - 16 * block.y() + 8);
        QTest::mouseClick(&element(main, "picPizza"), Qt::LeftButton, {}, at);
        wait(100);
    }

    void shoot(const char* name, QWidget& window) {
        QApplication::processEvents();
        const QString file = QDir(out_).filePath(QLatin1String(name) + QLatin1String(".png"));
        if (!window.isVisible()) fail(QStringLiteral("%1 is not on the screen for %2").arg(window.objectName(), file));
        if (!window.grab().save(file)) fail("cannot write " + file);
    }

    QString out_;
    platform::VirtualClock clock_;
    FixedSeed random_;
    TimedSilence sound_;
    app::Game game_{clock_, random_, sound_};
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: crustopolis-screens OUT_DIR\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!QDir().mkpath(QString::fromLocal8Bit(argv[1]))) fail("cannot make " + QString::fromLocal8Bit(argv[1]));
    ScriptedDay(QString::fromLocal8Bit(argv[1])).play();
    return 0;
}
