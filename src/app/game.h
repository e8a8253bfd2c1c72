// The game on screen: the desktop's front end of the midend. It shows the three windows and the
// help viewer as the midend's picture says, forwards the player's input, plays the clips and
// wakes the midend on real time. Clock, random numbers and sound come from outside, so the same
// wiring runs on virtual time in the tests.
#pragma once

#include <memory>

#include <QObject>
#include <QWidget>

#include "midend/midend.h"
#include "platform/clip_bank.h"
#include "sound_output.h"
#include "platform/timer_engine.h"
#include "timer_driver.h"

namespace windows {
class AboutWindow;
class MainWindow;
class ResultsWindow;
class HelpViewer;
}

namespace app {

class Game : public QObject, private midend::FrontEnd {
    Q_OBJECT
public:
    // pace: the run's (--pace); lateness: how late a real-time tick may land and still keep its
    // schedule.
    Game(const platform::Clock& clock, day::Random& random, SoundOutput& sound,
         day::Pace pace = day::Pace::normal, platform::Millis lateness = 20);
    ~Game() override;

    // Shows the About window, centred: the program's first window.
    void start();
    // The classroom lock (midend::Midend::setKiosk), and the About window without its web button.
    void setKiosk(bool on);
    // The game on the whole screen: a backdrop in the layout's colour covers the desktop, and
    // the windows stand centred on it. Before start().
    void setFullScreen(bool on) { fullScreen_ = on; }
    // The backdrop, while the game is on the whole screen; else null.
    QWidget* backdrop() { return backdrop_.get(); }

    const day::Day& day() const { return midend_.day(); }
    const midend::Midend& midend() const { return midend_; }
    windows::AboutWindow& aboutWindow() { return *about_; }
    // Null until the About window's OK loads it.
    windows::MainWindow* mainWindow() { return main_.get(); }
    windows::ResultsWindow* resultsWindow() { return results_.get(); }
    // Null until help is first asked for.
    windows::HelpViewer* helpViewer() { return help_.get(); }

    // Virtual time: delivers every tick due up to `until`, each at its own moment.
    void runUntil(platform::VirtualClock& clock, platform::Millis until);

signals:
    // The program has ended (Exit, or a close request on the About window at start-up).
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // midend::FrontEnd: what the game asks of the desktop.
    void loadSounds() override;
    platform::Millis play(day::Clip clip, bool wait) override;
    platform::Millis untilHeard() const override { return sound_.untilHeard().count(); }
    void moveFocus(midend::Stop stop) override;
    void openHelp() override;
    bool openWebPage(const std::string& address) override;
    void showCriticalMessage(const day::Message& title, const day::Message& text) override;
    void exitProgram() override;

    // The results window is loaded when the day's results are there and unloaded at Return.
    void loadResultsWindow(const day::Results& results);

    void wire();
    void loadMainWindow();
    // Wraps an input handler: the midend takes it, then the windows and the timers settle.
    template <typename Act>
    auto input(Act act) {
        return [this, act](auto... args) {
            if (finished_) return;
            act(args...);
            settle();
        };
    }
    void addHelpKey(QWidget& window);
    void addMuteKey(QWidget& window);
    // After every input and tick: the windows follow the day, and the wake-up follows the timers.
    void settle();
    void syncWindows();
    void applyWindowStates();

    SoundOutput& sound_;
    platform::ClipBank clips_;
    midend::Midend midend_;
    std::unique_ptr<windows::AboutWindow> about_;
    std::unique_ptr<windows::MainWindow> main_;
    std::unique_ptr<windows::ResultsWindow> results_;
    // The results window unloaded by its own Return click, kept until that click has returned.
    // Owned here, so it goes with the game at the latest.
    std::unique_ptr<windows::ResultsWindow> closedResults_;
    std::unique_ptr<windows::HelpViewer> help_;
    std::unique_ptr<QWidget> backdrop_;
    TimerDriver driver_;
    day::Windows shown_{day::WindowState::notLoaded, day::WindowState::notLoaded,
                        day::WindowState::notLoaded};
    bool mainCentred_ = false;
    bool finished_ = false;
    bool fullScreen_ = false;
};

}  // namespace app
