// Painting and presses of the spin button. Each half is a tiny bevelled button holding a
// triangle; the event fires on the press, as the player expects from a counter.
#include "windows/controls/spin_button.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "windows/access/accessibility.h"
#include "windows/controls/bevel.h"

namespace windows {

SpinButton::SpinButton(QWidget* parent) : QWidget(parent) {
    installAccessibility();  // read as a spin box with a value and two actions
    setFocusPolicy(Qt::NoFocus);
}

void SpinButton::setColours(const QColor& arrows, const QColor& background) {
    arrows_ = arrows;
    background_ = background;
    update();
}

void SpinButton::setValue(int value, int minimum, int maximum) {
    if (hasValue_ && value == value_ && minimum == minimum_ && maximum == maximum_) return;
    hasValue_ = true;
    value_ = value;
    minimum_ = minimum;
    maximum_ = maximum;
    QAccessibleValueChangeEvent changed(this, value);
    QAccessible::updateAccessibility(&changed);
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
    // One press per key press, as one per click: a held key does not repeat.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        if (!event->isAutoRepeat()) event->key() == Qt::Key_Up ? pressUp() : pressDown();
        return;
    }
    // One key is enough to reach every value: a switch player's Space, or Enter.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat()) pressStep();
        return;
    }
    QWidget::keyPressEvent(event);
}

QRect SpinButton::halfRect(Half half) const {
    const int upperHeight = height() / 2;
    if (half == Half::upper) return {0, 0, width(), upperHeight};
    return {0, upperHeight, width(), height() - upperHeight};
}

void SpinButton::paintHalf(QPainter& p, Half half) const {
    const QRect r = halfRect(half);
    p.fillRect(r, background_);
    const QPalette& pal = palette();
    drawOutline(p, r, pal.color(QPalette::Shadow));
    const QRect inner = r.adjusted(1, 1, -1, -1);
    if (pressed_ == half)
        drawBevel(p, inner, pal.color(QPalette::Dark), background_, 1);
    else
        drawBevel(p, inner, pal.color(QPalette::Light), pal.color(QPalette::Dark), 1);

    // A triangle as wide as fits, at most 7 px, pointing up or down; grey while disabled.
    const QRect room = inner.adjusted(2, 1, -2, -1);
    const int base = std::min(room.width(), 2 * room.height() - 1) | 1;  // odd, for a sharp tip
    if (base < 1 || room.height() < 1) return;
    const int rows = std::min(base / 2 + 1, room.height());
    const int left = room.left() + (room.width() - base) / 2 + (pressed_ == half ? 1 : 0);
    const int top = room.top() + (room.height() - rows) / 2 + (pressed_ == half ? 1 : 0);
    const QColor colour = isEnabled() ? arrows_ : pal.color(QPalette::Disabled, QPalette::ButtonText);
    for (int i = 0; i < rows; ++i) {
        const int inset = (half == Half::upper ? rows - 1 - i : i);
        const int w = base - 2 * inset;
        if (w > 0) p.fillRect(QRect(left + inset, top + i, w, 1), colour);
    }
}

void SpinButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintHalf(p, Half::upper);
    paintHalf(p, Half::lower);
}

void SpinButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = halfRect(Half::upper).contains(event->position().toPoint()) ? Half::upper : Half::lower;
    update();
    if (pressed_ == Half::upper)
        emit up();
    else
        emit down();
}

void SpinButton::mouseReleaseEvent(QMouseEvent*) {
    pressed_ = Half::none;
    update();
}

}  // namespace windows
