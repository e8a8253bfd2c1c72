// Paints the panel: background from the palette's Window role, a raised outer bevel, a lowered
// inner one, and the text (WindowText role) wrapped inside them.
#include "windows/controls/three_d_panel.h"

#include <QPainter>

#include "windows/controls/bevel.h"

namespace windows {

namespace {
constexpr int bevelWidth = 2;
constexpr int textMargin = 6;
}

ThreeDPanel::ThreeDPanel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void ThreeDPanel::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    update();
}

void ThreeDPanel::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

QRect ThreeDPanel::captionArea() const {
    return rect().adjusted(bevelWidth + 2 + textMargin, bevelWidth + 2 + textMargin, -bevelWidth - 2 - textMargin,
                           -bevelWidth - 2 - textMargin);
}

void ThreeDPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Window));
    // Outer edge raised, inner edge lowered: the text sits in a shallow trough.
    drawBevel(p, rect(), pal.color(QPalette::Light), pal.color(QPalette::Dark), bevelWidth);
    const QRect inner = rect().adjusted(bevelWidth + 2, bevelWidth + 2, -bevelWidth - 2, -bevelWidth - 2);
    drawBevel(p, inner, pal.color(QPalette::Dark), pal.color(QPalette::Light), 1);

    p.setPen(pal.color(QPalette::WindowText));
    p.setFont(font());
    p.drawText(captionArea(), int(alignment_) | Qt::TextWordWrap, text_);
}

}  // namespace windows
