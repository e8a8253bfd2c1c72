// Building the About window; OK gets the focus whenever the window becomes active.
#include "windows/views/about_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QTimer>

#include "windows/access/accessibility.h"
#include "windows/text/captions.h"
#include "windows/controls/focus_ring.h"
#include "windows/views/layout_builder.h"
#include "windows/views/widget_lookup.h"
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
    //: Screen reader: the About window's name.
    setAccessibleName(AboutWindowText::tr("About Crustopolis"));
    auto& text = widget<ThreeDPanel>(*this, WidgetId::aboutText);
    setAccessibleRole(text, QAccessible::StaticText);
    text.setAccessibleName(text.text());
    // Drawn ahead on a thread, as the logo is: the window's first paint then only copies it (the
    // first drawing of its letters was the longest part of that paint).
    text.drawAhead(devicePixelRatioF());
    new FocusRing(*this);
    //: About window: the line under "Brightwick" in the maker's logo, white on dark blue, 12 px
    //: bold on a picture 180 px wide; a longer line is drawn smaller.
    const QString tagline = AboutWindowText::tr("software for bright kids");
    widget<Picture>(*this, WidgetId::logo).setDrawingAhead(
        [tagline](QSvgRenderer& drawing) { pictures::loadLogoWithTagline(drawing, tagline); }, devicePixelRatioF());
    for (day::Button button : {day::Button::aboutOk, day::Button::aboutWebSite})
        connect(&widget<QAbstractButton>(*this, button), &QAbstractButton::clicked, this,
                [this, button] { emit clicked(button); });
}

// Under the classroom lock there is no way to the web: the visit button goes.
void AboutWindow::sync(const day::Day& day) {
    QWidget& web = widget(*this, day::Button::aboutWebSite);
    if (web.isHidden() != day.state().kiosk) web.setVisible(!day.state().kiosk);
}

bool AboutWindow::event(QEvent* event) {
    // The program's icon (for every window) is drawn from its SVG, which takes longer than the
    // whole About window: it is set once the first picture is on the screen.
    if (event->type() == QEvent::Paint && QApplication::windowIcon().isNull())
        QTimer::singleShot(0, [] { QApplication::setWindowIcon(QIcon(pictures::pizzaIcon)); });
    if (event->type() == QEvent::WindowActivate)
        widget(*this, day::Button::aboutOk).setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(event);
}

void AboutWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit closeRequested();
}

}  // namespace windows
