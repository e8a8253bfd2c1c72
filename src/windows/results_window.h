// The results window frmSales: the day's sales, costs and profit under a cyan title band.
#pragma once

#include <QWidget>

#include "day/day.h"
#include "day/results.h"

namespace windows {

class ResultsWindow : public QWidget {
    Q_OBJECT
public:
    explicit ResultsWindow(const day::Results& results, QWidget* parent = nullptr);

    // Shows the day's results, if it has any.
    void sync(const day::Day& day);
    void showResults(const day::Results& results);

signals:
    void clicked(day::Button button);  // salesReturn, from Return or a close request

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace windows
