// Paints the shape; it takes no focus and lets mouse presses through to what lies under it.
#include "windows/controls/solid_shape.h"

#include <QPainter>

#include "windows/controls/bevel.h"

namespace windows {

SolidShape::SolidShape(const QColor& fill, std::optional<QColor> outline, QWidget* parent)
    : QWidget(parent), fill_(fill), outline_(outline) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SolidShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fill_);
    if (outline_) drawOutline(p, rect(), *outline_);
}

}  // namespace windows
