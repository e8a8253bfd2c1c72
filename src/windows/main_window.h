// The main window frmPizza: the map, the order board, the shop's counters and the buttons. It
// mirrors the day's elements and reports the player's input; the rules live in day::Day.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

#include "day/day.h"

class QAbstractButton;
class QListWidget;

namespace windows {

class CityMap;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // Makes every element match the day: visible, enabled and captions, the order board, the map.
    void sync(const day::Day& day);

    // The Start/Pause/Restart button, which takes the focus when a day stops.
    QAbstractButton* newButton() const;
    CityMap* map() const { return map_; }

signals:
    void clicked(day::Button button);
    void spun(day::Spinner spinner, bool up);
    void mapPressed(int px, int py);
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void syncBoard(const std::vector<std::string>& board);

    CityMap* map_ = nullptr;
    QListWidget* board_ = nullptr;
    std::vector<std::string> shownBoard_;  // what the list holds, so it is touched only on change
};

}  // namespace windows
