// Building the About window; OK gets the focus whenever the window becomes active.
#include "about_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QIcon>

#include "layout_builder.h"
#include "picture.h"
#include "pictures.h"

namespace windows {

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent) {
    loadPictures();
    // The lookups by name below find the children built here, so this has to run before them.
    buildWindow(*this, aboutLayout());
    setWindowIcon(QIcon(pictures::pizzaIcon));
    element<Picture>(*this, "Image1")->setDrawing(pictures::logo);
    // Both buttons only pass their press on as a day::Button; the window itself acts on neither.
    connect(element<QAbstractButton>(*this, "cmdRun"), &QAbstractButton::clicked, this,
            [this] { emit clicked(day::Button::cmdRun); });
    connect(element<QAbstractButton>(*this, "Command2"), &QAbstractButton::clicked, this,
            [this] { emit clicked(day::Button::Command2); });
}

void AboutWindow::sync(const day::Day&) {}

bool AboutWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        element(*this, "cmdRun")->setFocus(Qt::ActiveWindowFocusReason);
    // Activation too goes on to QWidget, whose dispatch is also what calls closeEvent.
    return QWidget::event(event);
}

void AboutWindow::closeEvent(QCloseEvent* event) {
    // An ignored close leaves the window open; closing is left to whoever receives closeRequested.
    event->ignore();
    emit closeRequested();
}

}  // namespace windows
