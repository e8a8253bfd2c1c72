// The game's wiring: input to the midend, its picture to the windows, wake-ups on time.
#include "game.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QPalette>
#include <QUrl>
#include <QKeySequence>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>

#include "language.h"
#include "platform/files.h"
#include "platform/help_file.h"
#include "windows/views/about_window.h"
#include "windows/text/captions.h"
#include "windows/desktop/centring.h"
#include "windows/desktop/focus.h"
#include "windows/desktop/own_title_bar.h"
#include "windows/views/help_viewer.h"
#include "windows/views/main_window.h"
#include "windows/views/results_window.h"
#include "windows/desktop/window_hints.h"

namespace app {
namespace {

using day::WindowState;

void bringToFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

Game::Game(const platform::Clock& clock, day::Random& random, SoundOutput& sound, day::Pace pace,
           platform::Millis lateness)
    : sound_(sound),
      midend_(clock, random, *this, pace, lateness),
      about_(std::make_unique<windows::AboutWindow>()),
      driver_([this] {
          const auto next = midend_.wake();
          syncWindows();
          return next;
      }) {
    wire();
}

Game::~Game() = default;

void Game::wire() {
    connect(about_.get(), &windows::AboutWindow::clicked, this, input([this](day::Button b) { midend_.click(b); }));
    connect(about_.get(), &windows::AboutWindow::closeRequested, this,
            input([this] { midend_.closeRequested(midend::Window::about); }));
    windows::keepPlaceWhenHidden(*about_);
    addHelpKey(*about_);
    addMuteKey(*about_);
}

// The main window is built when the About window's OK first loads it, not at start-up.
void Game::loadMainWindow() {
    main_ = std::make_unique<windows::MainWindow>();
    connect(main_.get(), &windows::MainWindow::clicked, this, input([this](day::Button b) { midend_.click(b); }));
    connect(main_.get(), &windows::MainWindow::spun, this,
            input([this](day::Spinner s, bool up) { midend_.spin(s, up); }));
    connect(main_.get(), &windows::MainWindow::steppedRound, this,
            input([this](day::Spinner s) { midend_.stepRound(s); }));
    connect(main_.get(), &windows::MainWindow::mapPressed, this,
            input([this](int px, int py) { midend_.press(px, py); }));
    connect(main_.get(), &windows::MainWindow::closeRequested, this,
            input([this] { midend_.closeRequested(midend::Window::main); }));
    // The map's cursor and the keyboard's focus live in the midend; the window reports them.
    connect(main_.get(), &windows::MainWindow::cursorMoved, this,
            input([this](int east, int north) { midend_.moveCursor(east, north); }));
    connect(main_.get(), &windows::MainWindow::cursorHome, this, input([this] { midend_.cursorHome(); }));
    connect(main_.get(), &windows::MainWindow::cursorToNextOrder, this, input([this] { midend_.cursorToNextOrder(); }));
    connect(main_.get(), &windows::MainWindow::nextOrderPressed, this, input([this] { midend_.nextOrder(); }));
    connect(main_.get(), &windows::MainWindow::focusMoved, this, [this] {
        if (finished_ || !main_) return;
        // Only the map's outline follows the focus; the windows themselves are not touched while
        // Qt is moving the focus between them.
        midend_.focusMovedTo(main_->focusedStop());
        main_->sync(day(), midend_.mapDrawing(), midend_.cursor());
    });
    addHelpKey(*main_);
    addMuteKey(*main_);
}

void Game::addHelpKey(QWidget& window) {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, [this] {
        if (!finished_) openHelp();
    });
}

// Ctrl+M turns the game's sound off and on again, from any of its windows.
void Game::addMuteKey(QWidget& window) {
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), &window);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, [this] { sound_.setMuted(!sound_.muted()); });
}

void Game::setKiosk(bool on) {
    midend_.setKiosk(on);
    about_->sync(day());
}

void Game::start() {
    if (fullScreen_) {
        // Shown first, so the game's windows come above it.
        backdrop_ = std::make_unique<QWidget>();
        backdrop_->setWindowTitle(about_->windowTitle());
        QPalette colours = backdrop_->palette();
        colours.setColor(QPalette::Window, Qt::black);
        backdrop_->setPalette(colours);
        backdrop_->setAutoFillBackground(true);
        backdrop_->setFocusPolicy(Qt::NoFocus);
        // Its own close request ends nothing: it goes the way of the About window's.
        backdrop_->installEventFilter(this);
        addMuteKey(*backdrop_);
        backdrop_->showFullScreen();
    }
    windows::passFocusToModalWindows();
    windows::centreOnScreen(*about_);
    syncWindows();
}

void Game::runUntil(platform::VirtualClock& clock, platform::Millis until) {
    midend_.runUntil(clock, until);
    settle();
}

void Game::settle() {
    if (finished_) return;
    syncWindows();
    driver_.rearm(midend_.untilWake());
}

void Game::syncWindows() {
    if (finished_) return;
    about_->sync(day());
    if (day().windows().mainWindow != WindowState::notLoaded) {
        if (!main_) loadMainWindow();
        main_->sync(day(), midend_.mapDrawing(), midend_.cursor());
        main_->say(midend_.takeAnnouncements());
    }
    applyWindowStates();
}

void Game::applyWindowStates() {
    const day::Windows& w = day().windows();
    if (w.resultsWindow == WindowState::modal && !results_) loadResultsWindow(*day().results());
    if (w.resultsWindow == WindowState::notLoaded && results_) {
        results_->hide();
        // We may be inside its own click: it is deleted once the event loop is back.
        closedResults_ = std::move(results_);
        QTimer::singleShot(0, this, [this] { closedResults_.reset(); });
        // Return brings the main window to the front, and the keyboard with it, also where no
        // window manager hands it back (a switch player has no mouse to click it).
        if (main_ && w.mainWindow == WindowState::shown && w.aboutWindow != WindowState::modal) bringToFront(*main_);
    }
    // The About window goes before the main window comes: the two share a title, and a desktop
    // that sees both at once numbers the second ("Crustopolis <2>" in KWin's taskbar).
    if (w.aboutWindow == WindowState::hidden && shown_.aboutWindow != WindowState::hidden) about_->hide();
    if (w.mainWindow != shown_.mainWindow) {
        if (w.mainWindow == WindowState::shown) {
            if (!mainCentred_) windows::centreOnScreen(*main_);
            mainCentred_ = true;
            bringToFront(*main_);
        } else if (main_) {
            main_->hide();
        }
    }
    if (w.aboutWindow != shown_.aboutWindow) {
        // A window's modality takes effect when it is shown.
        about_->hide();
        // Once there is a main window the About window belongs to it (only Info shows it
        // again) and, shown by Info, blocks only that: help stays usable.
        windows::setOwner(*about_, main_.get());
        // Over the main window, which has the same caption, it is listed by its name.
        windows::setListedTitle(*about_, main_ ? about_->accessibleName() : about_->windowTitle());
        about_->setWindowModality(w.aboutWindow == WindowState::modal ? Qt::WindowModal : Qt::NonModal);
        if (w.aboutWindow != WindowState::hidden) bringToFront(*about_);
        else if (w.mainWindow == WindowState::shown) bringToFront(*main_);
    }
    shown_ = w;
}

// The main window's load reads the clips, and the sound system is looked for meanwhile.
void Game::loadSounds() {
    sound_.prepare();
    clips_.load(platform::appDir());
}

// A clip the rules wait for holds the day, not the thread (the midend holds it): the windows
// show what it rings for at once and keep answering.
platform::Millis Game::play(day::Clip clip, bool) { return sound_.play(clip, clips_.bytes(clip)).count(); }

void Game::loadResultsWindow(const day::Results& results) {
    // Shown without a nested event loop: the day goes on with Stop when Return comes back.
    results_.reset(new windows::ResultsWindow(results));
    connect(results_.get(), &windows::ResultsWindow::clicked, this, input([this](day::Button b) { midend_.click(b); }));
    addHelpKey(*results_);
    addMuteKey(*results_);
    if (main_) windows::setOwner(*results_, main_.get());
    results_->setWindowModality(Qt::WindowModal);
    windows::giveFocusBackWhenHidden(*results_);
    windows::centreOnScreen(*results_);
    bringToFront(*results_);
    shown_.resultsWindow = WindowState::modal;
}

void Game::moveFocus(midend::Stop stop) {
    // The main window may be blocked by the modal About window; the focus then waits there.
    if (!main_) return;
    if (QWidget* control = main_->stopWidget(stop)) control->setFocus();
}

bool Game::openWebPage(const std::string& address) {
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

// The help file lies in the program's own folder, beside the sounds.
void Game::openHelp() {
    if (!help_) {
        help_ = std::make_unique<windows::HelpViewer>();
        addMuteKey(*help_);
        windows::giveFocusBackWhenHidden(*help_);
    }
    const std::string file = platform::helpFileFor(platform::appDir() + "pizza.hlp", currentLanguage());
    help_->openContents(QString::fromStdString(file), main_ ? static_cast<QWidget*>(main_.get()) : about_.get());
}

// The rules' message in the player's language.
void Game::showCriticalMessage(const day::Message& title, const day::Message& text) {
    // Over the window the player is in, among those that live as long as the game: the box must
    // not go with a window deleted while it is open.
    QWidget* over = main_ && main_->isVisible() && !about_->isVisible() ? static_cast<QWidget*>(main_.get())
                                                                          : static_cast<QWidget*>(about_.get());
    QMessageBox box(QMessageBox::Critical, windows::translated(title), windows::translated(text), QMessageBox::Ok, over);
    // The day goes on while it is open, and the phone with it: Ctrl+M holds here as well.
    addMuteKey(box);
    box.exec();
}

bool Game::eventFilter(QObject* watched, QEvent* event) {
    if (watched == backdrop_.get() && event->type() == QEvent::Close) {
        event->ignore();
        if (!finished_) input([this] { midend_.closeRequested(main_ ? midend::Window::main : midend::Window::about); })();
        return true;
    }
    // The backdrop never keeps the keyboard, nor stays in front: activated (by the window
    // manager as it goes full screen, or by a click), it hands both to the game's window.
    if (watched == backdrop_.get() && !finished_ &&
        (event->type() == QEvent::WindowActivate || event->type() == QEvent::MouseButtonPress)) {
        QTimer::singleShot(0, this, [this] {
            if (finished_) return;
            QWidget* front = about_->isVisible() ? static_cast<QWidget*>(about_.get()) : main_.get();
            if (results_ && results_->isVisible()) front = results_.get();
            if (front && front->isVisible()) bringToFront(*front);
        });
    }
    return QObject::eventFilter(watched, event);
}

void Game::exitProgram() {
    if (finished_) return;
    finished_ = true;
    driver_.stop();
    if (backdrop_) backdrop_->hide();
    if (results_) results_->hide();
    if (help_) help_->close();
    if (main_) main_->hide();
    about_->hide();
    emit finished();
}

}  // namespace app
