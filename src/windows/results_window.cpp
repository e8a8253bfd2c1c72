// Building the results window and filling its value labels. The hourly-profit row is shown
// only when the results carry it (a day that reached 7:00).
#include "results_window.h"

#include <QAbstractButton>
#include <QCloseEvent>

#include "layout_builder.h"
#include "picture.h"
#include "pictures.h"

namespace windows {

ResultsWindow::ResultsWindow(const day::Results& results, QWidget* parent) : QWidget(parent) {
    loadPictures();
    buildWindow(*this, resultsLayout());
    for (const char* name : {"Image1(0)", "Image1(1)"}) element<Picture>(*this, name)->setDrawing(pictures::pizzaTray);
    auto* ret = element<QAbstractButton>(*this, "cmdReturn");
    connect(ret, &QAbstractButton::clicked, this, [this] { emit clicked(day::Button::salesReturn); });
    // The only element that takes the focus holds it from the start.
    setFocusProxy(ret);
    showResults(results);
}

void ResultsWindow::sync(const day::Day& day) {
    if (day.results()) showResults(*day.results());
}

void ResultsWindow::showResults(const day::Results& results) {
    for (const auto& [name, text] : results.labels)
        if (QWidget* label = element(*this, name)) setCaption(*label, QString::fromStdString(text));
    const bool hourly = results.lblHour.has_value();
    if (hourly) setCaption(*element(*this, "lblHour"), QString::fromStdString(*results.lblHour));
    element(*this, "lblHP")->setVisible(hourly);
    element(*this, "lblHour")->setVisible(hourly);
}

void ResultsWindow::closeEvent(QCloseEvent* event) {
    // Closing from the title bar means the same as Return; the app unloads the window.
    event->ignore();
    emit clicked(day::Button::salesReturn);
}

}  // namespace windows
