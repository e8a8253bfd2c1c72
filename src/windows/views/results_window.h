// The results window frmSales: the day's sales, costs and profit under a cyan title band.
#pragma once

#include <QWidget>

#include "day/day.h"
#include "day/results.h"

namespace windows {

class ResultsWindow : public QWidget {
    Q_OBJECT
public:
    // The window is loaded for one day's results and unloaded when the player leaves it, so it
    // takes them once, here.
    explicit ResultsWindow(const day::Results& results, QWidget* parent = nullptr);

signals:
    void clicked(day::Button button);  // salesReturn, from Return or a close request

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fill(const day::Results& results);
};

}  // namespace windows
