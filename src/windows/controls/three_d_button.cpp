// Painting of our bevelled push button. The caption's "&" access key is registered by
// QAbstractButton::setText, so Alt with that letter presses the button and follows caption changes.
#include "windows/controls/three_d_button.h"

#include <QKeyEvent>
#include <QPainter>

#include "windows/controls/bevel.h"
#include "windows/controls/press_at_once.h"

namespace windows {

ThreeDButton::ThreeDButton(QWidget* parent) : QAbstractButton(parent) {
    // Out of the Tab chain, but setFocus() and a click still give it the focus.
    setFocusPolicy(Qt::ClickFocus);
}

QSize ThreeDButton::sizeHint() const {
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    return caption + QSize(16, 10);
}

void ThreeDButton::keyPressEvent(QKeyEvent* event) {
    // Enter presses the focused button, as Space does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        pressAtOnce(*this);
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ThreeDButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    const bool down = isDown() || isChecked();
    QRect r = rect();

    p.fillRect(r, pal.color(QPalette::Button));
    // Black outline, then a two-pixel bevel that is light at the top left when raised.
    drawOutline(p, r, pal.color(QPalette::Shadow));
    r.adjust(1, 1, -1, -1);
    if (down) {
        drawBevel(p, r, pal.color(QPalette::Dark), pal.color(QPalette::Button), 1);
    } else {
        drawBevel(p, r, pal.color(QPalette::Light), pal.color(QPalette::Dark), 2);
    }

    QRect textRect = captionArea();
    if (down) textRect.translate(1, 1);
    p.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.setFont(font());
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    p.drawText(textRect, flags, text());

    if (hasFocus()) {
        QRect focus = p.boundingRect(textRect, flags, text()).adjusted(-2, -1, 2, 1) & textRect;
        drawFocusRect(p, focus, pal.color(QPalette::ButtonText));
    }
}

// Alt with the caption's letter presses the button at once, as a click does.
bool ThreeDButton::event(QEvent* event) {
    return pressAccessKeyAtOnce(*this, event) || QAbstractButton::event(event);
}

}  // namespace windows
