// The main window frmPizza: the map, the order board, the shop's counters and the buttons. It
// mirrors the day's elements and reports the player's input; the rules live in day::Day.
#pragma once

#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "day/day.h"
#include "day/speech.h"
#include "midend/focus.h"
#include "midend/map_drawing.h"

class QAbstractButton;
class QListWidget;

namespace windows {

class Announcer;
class CityMap;
class FocusRing;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Makes every element match the day: visible, enabled and captions, the order board, and
    // the map as the midend draws it, with its cursor.
    void sync(const day::Day& day, midend::DrawList map, day::Block cursor);
    // Gives the screen reader the sentences, in order.
    void say(const std::vector<day::Message>& sentences);
    // The control of a keyboard stop of this window, or null for another window's stop.
    QWidget* stopWidget(midend::Stop stop) const;
    // The stop that has the keyboard's focus, if it is one of this window's.
    std::optional<midend::Stop> focusedStop() const;

    // The Start/Pause/Restart button, which takes the focus when a day stops.
    QAbstractButton* startPauseButton() const;
    CityMap* map() const { return map_; }
    // The unseen button, last in the Tab order, that moves the map's cursor to the next order:
    // a switch player's way to choose a customer (Tab then reaches the map, and Space sends the car).
    QAbstractButton* nextOrderButton() const { return nextOrder_; }
    // The sentences a screen reader has been given, last one last.
    QString lastAnnouncement() const;
    // Says the answer to a status key (F2 the clock, F3 the car, F4 the oven, F5 the day).
    void sayStatus(day::Status what);

signals:
    void clicked(day::Button button);
    void spun(day::Spinner spinner, bool up);
    void steppedRound(day::Spinner spinner);
    void mapPressed(int px, int py);
    // The map's cursor keys and the unseen next-order button, for the midend.
    void cursorMoved(int east, int north);
    void cursorHome();
    void cursorToNextOrder();
    void nextOrderPressed();
    // The keyboard's focus moved within the window.
    void focusMoved();
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void syncBoard(const day::Day& day);
    void syncAccessibleValues(const day::Day& day, const day::Elements& model);

    CityMap* map_ = nullptr;
    Announcer* announcer_ = nullptr;
    FocusRing* focusRing_ = nullptr;
    QAbstractButton* nextOrder_ = nullptr;
    const day::Day* day_ = nullptr;  // the day of the last sync, which the status keys ask about
    std::array<QWidget*, std::size(midend::mainTabChain)> stops_{};  // in Tab order
    std::array<QWidget*, day::ElementCount> elements_{};             // by day::El
    class SpinButton& spinner(day::El e) const;  // one of the three spin buttons' elements
    QListWidget* board_ = nullptr;
    std::vector<day::Message> shownBoard_;  // what the list holds, so it is touched only on change
};

}  // namespace windows
