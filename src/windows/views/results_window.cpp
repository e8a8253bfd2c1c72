// Building the results window and filling its value labels. The hourly-profit row is shown
// only when the results carry it (a day that reached 7:00).
#include "windows/views/results_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLabel>

#include "day/names.h"
#include "midend/layout.h"
#include "windows/access/accessibility.h"
#include "windows/text/captions.h"
#include "windows/controls/focus_ring.h"

#include "windows/views/layout_builder.h"
#include "windows/views/widget_lookup.h"
#include "windows/controls/picture.h"
#include "windows/controls/pictures.h"

namespace windows {

namespace {

using W = WidgetId;

QWidget& rowWidget(const QWidget& window, std::string_view name) {
    return detail::findWidget(window, name, QLabel::staticMetaObject);
}

// What a label of the results window shows, from the results (a value label) or its table (a
// caption), in the player's language: never read back from the widget.
QString shownText(const day::Results& results, std::string_view name) {
    if (name == layoutName(WidgetId::hourlyProfit))
        return results.hourlyProfit ? translated(*results.hourlyProfit) : QString();
    for (const auto& [label, caption] : results.labels)
        if (day::resultLabelName(label) == name) return translated(caption);
    const WindowLayout& table = resultsLayout();
    return translated(table.name, table.find(name)->caption);
}

}  // namespace

ResultsWindow::ResultsWindow(const day::Results& results, QWidget* parent) : QWidget(parent) {
    installAccessibility();
    loadPictures();
    setAccessibleRole(*this, QAccessible::Dialog);
    buildWindow(*this, resultsLayout());
    const auto at = [this](WidgetId id) { return &widget(*this, id); };
    // Column by column: the sales under their heading, then the costs, then the profit.
    setReadingOrder({at(W::title), at(W::startTime), at(W::endTime), at(W::paceNote), at(W::salesHeading), at(W::onTimeSales),
                     at(W::lateSales), at(W::totalSales), at(W::costsHeading), at(W::bakingCost),
                     at(W::mileageCost), at(W::missedCost), at(W::totalCosts), at(W::profit), at(W::hourlyProfit),
                     at(W::resultsReturnButton)});
    new FocusRing(*this);
    for (WidgetId heading : {W::salesHeading, W::costsHeading}) setAccessibleRole(*at(heading), QAccessible::Heading);
    // Each figure is read together with the words on its left: "Total Sales: $40".
    for (const auto& [caption, figure] : midend::resultRows()) {
        leaveOutOfReading(rowWidget(*this, caption));
        QWidget& amount = rowWidget(*this, figure);
        keepAccessibleName(amount);
        // Each row is a stop of its own, read as a list item (its words and amount, no role), so
        // a screen reader reads the results row by row rather than as one long string.
        setAccessibleRole(amount, QAccessible::ListItem);
        amount.setFocusPolicy(Qt::TabFocus);
    }
    // Return first, as it holds the focus; then Tab goes down the sales, the costs and the profit.
    QWidget* previous = at(W::resultsReturnButton);
    for (WidgetId row : {W::onTimeSales, W::lateSales, W::totalSales, W::bakingCost, W::mileageCost, W::missedCost,
                         W::totalCosts, W::profit, W::hourlyProfit}) {
        setTabOrder(previous, at(row));
        previous = at(row);
    }
    showDrawings(*this, resultsLayout());
    auto& ret = widget<QAbstractButton>(*this, W::resultsReturnButton);
    connect(&ret, &QAbstractButton::clicked, this, [this] { emit clicked(day::Button::resultsReturn); });
    // Return holds the focus from the start, so Enter presses it at once; the rows come after it.
    setFocusProxy(&ret);
    ret.setFocus();
    fill(results);
}

void ResultsWindow::fill(const day::Results& results) {
    for (const auto& [label, caption] : results.labels)
        if (QWidget* w = element(*this, day::resultLabelName(label))) setCaption(*w, translated(caption));
    const bool hourly = results.hourlyProfit.has_value();
    QWidget& hourlyProfit = widget(*this, W::hourlyProfit);
    if (hourly) setCaption(hourlyProfit, translated(*results.hourlyProfit));
    widget(*this, W::hourlyProfitCaption).setVisible(hourly);
    hourlyProfit.setVisible(hourly);
    QWidget& pace = widget(*this, W::paceNote);
    if (results.pace) setCaption(pace, translated(*results.pace));
    pace.setVisible(results.pace.has_value());
    for (const auto& [caption, figure] : midend::resultRows()) {
        QWidget& w = rowWidget(*this, figure);
        //: Screen reader: a result read with its caption; %1 is the caption ("Total Sales"), %2
        //: the amount.
        const QString name = ResultsWindowText::tr("%1: %2").arg(shownText(results, caption).simplified(),
                                                                 shownText(results, figure).simplified());
        if (w.accessibleName() != name) w.setAccessibleName(name);
    }
}

void ResultsWindow::closeEvent(QCloseEvent* event) {
    // Closing from the title bar means the same as Return; the app unloads the window.
    event->ignore();
    emit clicked(day::Button::resultsReturn);
}

}  // namespace windows
