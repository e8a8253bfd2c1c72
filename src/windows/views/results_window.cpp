// Building the results window and filling its value labels. The hourly-profit row is shown
// only when the results carry it (a day that reached 7:00).
#include "windows/views/results_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLabel>

#include "day/names.h"
#include "windows/access/accessibility.h"
#include "windows/text/captions.h"
#include "windows/controls/focus_ring.h"

#include "windows/views/layout_builder.h"
#include "windows/controls/picture.h"
#include "windows/controls/pictures.h"

namespace windows {

namespace {

// Each figure is read together with the words on its left: "Total Sales: $40".
struct Pair {
    const char* caption;
    const char* figure;
};
constexpr Pair pairs[] = {
    {"lblOnTime", "lblOnTimeSales"}, {"lblLate", "lblLateSales"}, {"Label8", "lblSales"},
    {"lblBaked", "lblBakedSales"},   {"lblMiles", "lblMileage"},  {"lblMissed", "lblMissedCost"},
    {"Label14", "lblCosts"},         {"Label4", "lblProfit"},     {"lblHP", "lblHour"},
};

// Column by column: the sales under their heading, then the costs, then the profit.
const QStringList readingOrder = {
    "Label1", "Label5", "lblEnd", "Label2", "lblOnTimeSales", "lblLateSales", "lblSales", "Label3",
    "lblBakedSales", "lblMileage", "lblMissedCost", "lblCosts", "lblProfit", "lblHour", "cmdReturn"};

}  // namespace

ResultsWindow::ResultsWindow(const day::Results& results, QWidget* parent) : QWidget(parent) {
    installAccessibility();
    loadPictures();
    setAccessibleRole(*this, QAccessible::Dialog);
    setReadingOrder(*this, readingOrder);
    buildWindow(*this, resultsLayout());
    new FocusRing(*this);
    for (const char* heading : {"Label2", "Label3"}) setAccessibleRole(*element(*this, heading), QAccessible::Heading);
    for (const auto& [caption, figure] : pairs) {
        leaveOutOfReading(*element(*this, caption));
        keepAccessibleName(*element(*this, figure));
    }
    for (const char* name : {"Image1(0)", "Image1(1)"}) element<Picture>(*this, name)->setDrawing(pictures::pizzaTray);
    auto* ret = element<QAbstractButton>(*this, "cmdReturn");
    connect(ret, &QAbstractButton::clicked, this, [this] { emit clicked(day::Button::resultsReturn); });
    // The only element that takes the focus holds it from the start.
    setFocusProxy(ret);
    fill(results);
}

void ResultsWindow::fill(const day::Results& results) {
    for (const auto& [label, caption] : results.labels)
        if (QWidget* w = element(*this, day::resultLabelName(label))) setCaption(*w, translated(caption));
    const bool hourly = results.hourlyProfit.has_value();
    if (hourly) setCaption(*element(*this, "lblHour"), translated(*results.hourlyProfit));
    element(*this, "lblHP")->setVisible(hourly);
    element(*this, "lblHour")->setVisible(hourly);
    for (const auto& [caption, figure] : pairs) {
        const QString name = ResultsWindowText::tr("%1: %2").arg(element<QLabel>(*this, caption)->text().simplified(),
                                                                 element<QLabel>(*this, figure)->text().simplified());
        QWidget* w = element(*this, figure);
        if (w->accessibleName() != name) w->setAccessibleName(name);
    }
}

void ResultsWindow::closeEvent(QCloseEvent* event) {
    // Closing from the title bar means the same as Return; the app unloads the window.
    event->ignore();
    emit clicked(day::Button::resultsReturn);
}

}  // namespace windows
