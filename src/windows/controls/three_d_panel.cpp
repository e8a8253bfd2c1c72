// Paints the panel: background from the palette's Window role, a raised outer bevel, a lowered
// inner one, and the text (WindowText role) wrapped inside them. For a window's first paint the
// same drawing may be made ahead on a thread, into a picture that the paint only copies.
#include "windows/controls/three_d_panel.h"

#include <QPainter>

#include <cmath>

#include "windows/controls/bevel.h"

namespace windows {

namespace {
constexpr int bevelWidth = 2;
constexpr int textMargin = 6;

QRect captionAreaOf(QSize size) {
    return QRect(QPoint(), size).adjusted(bevelWidth + 2 + textMargin, bevelWidth + 2 + textMargin,
                                          -bevelWidth - 2 - textMargin, -bevelWidth - 2 - textMargin);
}
}  // namespace

ThreeDPanel::ThreeDPanel(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

ThreeDPanel::~ThreeDPanel() { forgetDrawnAhead(); }

void ThreeDPanel::setText(const QString& text) {
    if (text == text_) return;
    forgetDrawnAhead();
    text_ = text;
    update();
}

void ThreeDPanel::setAlignment(Qt::Alignment alignment) {
    forgetDrawnAhead();
    alignment_ = alignment;
    update();
}

void ThreeDPanel::forgetDrawnAhead() {
    if (ahead_.valid()) ahead_.wait();
    ahead_ = {};
}

void ThreeDPanel::drawAhead(qreal devicePixelRatio) {
    forgetDrawnAhead();
    // A drawing at a fractional ratio would not meet the device pixels where the panel lies.
    if (devicePixelRatio != std::round(devicePixelRatio) || size().isEmpty()) return;
    // The thread works on copies made here. The font is made afresh from the widget's, not shared
    // with it: a font looks its faces up on the thread that draws with it, and may not do that on
    // two threads at once. A font that does not come back the same is drawn in place.
    QFont drawnFont;
    if (!drawnFont.fromString(font().toString())) return;
    drawnFont.setStyleHint(font().styleHint(), font().styleStrategy());
    drawnFont.setHintingPreference(font().hintingPreference());
    if (drawnFont != font()) return;
    aheadFont_ = font();
    aheadColours_ = palette();
    ahead_ = std::async(std::launch::async, [size = size(), text = text_, alignment = alignment_,
                                             font = std::move(drawnFont), colours = palette(), devicePixelRatio] {
        QImage drawn((QSizeF(size) * devicePixelRatio).toSize(), QImage::Format_RGB32);
        drawn.setDevicePixelRatio(devicePixelRatio);
        QPainter p(&drawn);
        draw(p, size, text, alignment, font, colours);
        return drawn;
    });
}

QRect ThreeDPanel::captionArea() const { return captionAreaOf(size()); }

void ThreeDPanel::draw(QPainter& p, QSize size, const QString& text, Qt::Alignment alignment, const QFont& font,
                       const QPalette& pal) {
    const QRect whole(QPoint(), size);
    p.fillRect(whole, pal.color(QPalette::Window));
    // Outer edge raised, inner edge lowered: the text sits in a shallow trough.
    drawBevel(p, whole, pal.color(QPalette::Light), pal.color(QPalette::Dark), bevelWidth);
    const QRect inner = whole.adjusted(bevelWidth + 2, bevelWidth + 2, -bevelWidth - 2, -bevelWidth - 2);
    drawBevel(p, inner, pal.color(QPalette::Dark), pal.color(QPalette::Light), 1);

    p.setPen(pal.color(QPalette::WindowText));
    p.setFont(font);
    p.drawText(captionAreaOf(size), int(alignment) | Qt::TextWordWrap, text);
}

void ThreeDPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (ahead_.valid()) {
        const QImage drawn = ahead_.get();
        const qreal ratio = devicePixelRatioF();
        if (drawn.devicePixelRatio() == ratio && drawn.size() == (QSizeF(size()) * ratio).toSize() &&
            aheadFont_ == font() && aheadColours_ == palette()) {
            p.drawImage(QPointF(0, 0), drawn);
            return;
        }
    }
    draw(p, size(), text_, alignment_, font(), palette());
}

}  // namespace windows
