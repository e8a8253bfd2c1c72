// Building the About window; OK gets the focus whenever the window becomes active.
#include "windows/views/about_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QTimer>

#include "day/names.h"
#include "windows/access/accessibility.h"
#include "windows/text/captions.h"
#include "windows/controls/focus_ring.h"
#include "windows/views/layout_builder.h"
#include "windows/controls/picture.h"
#include "windows/controls/pictures.h"
#include "windows/controls/three_d_panel.h"

namespace windows {

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent) {
    installAccessibility();
    loadPictures();
    setAccessibleRole(*this, QAccessible::Dialog);
    buildWindow(*this, aboutLayout());
    // The title is the game's name, as the main window's; the name says what this window is.
    setAccessibleName(AboutWindowText::tr("About Crustopolis"));
    auto* text = element<ThreeDPanel>(*this, "SSPanel1(1)");
    setAccessibleRole(*text, QAccessible::StaticText);
    text->setAccessibleName(text->text());
    new FocusRing(*this);
    element<Picture>(*this, "Image1")->setDrawing(pictures::logo);
    connect(element<QAbstractButton>(*this, day::buttonName(day::Button::aboutOk)), &QAbstractButton::clicked, this,
            [this] { emit clicked(day::Button::aboutOk); });
    connect(element<QAbstractButton>(*this, day::buttonName(day::Button::aboutWebSite)), &QAbstractButton::clicked, this,
            [this] { emit clicked(day::Button::aboutWebSite); });
}

void AboutWindow::sync(const day::Day&) {}

bool AboutWindow::event(QEvent* event) {
    // The program's icon (for every window) is drawn from its SVG, which takes longer than the
    // whole About window: it is set once the first picture is on the screen.
    if (event->type() == QEvent::Paint && QApplication::windowIcon().isNull())
        QTimer::singleShot(0, [] { QApplication::setWindowIcon(QIcon(pictures::pizzaIcon)); });
    if (event->type() == QEvent::WindowActivate)
        element(*this, "cmdRun")->setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(event);
}

void AboutWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit closeRequested();
}

}  // namespace windows
