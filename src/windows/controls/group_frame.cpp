// Painting of the frame. Colours come from the palette: Window for the background, WindowText
// for the caption; the etched border uses Dark and Light. A disabled frame shows its caption
// embossed in grey so the player sees the oven is not ready yet.
#include "windows/controls/group_frame.h"

#include <QEvent>
#include <QPainter>

namespace windows {

namespace {
constexpr int captionLeft = 8;
}

GroupFrame::GroupFrame(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void GroupFrame::setTitle(const QString& title) {
    title_ = title;
    update();
}

void GroupFrame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) update();
    QWidget::changeEvent(event);
}

QRect GroupFrame::captionArea() const {
    return QRect(captionLeft + 1, 0, width() - captionLeft - 1 - 2, fontMetrics().height());
}

void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Window));

    const QFontMetrics fm(font());
    const int lineY = fm.height() / 2;
    // Etched border: a dark rectangle with a light one one pixel down and right.
    const QRect box(0, lineY, width() - 1, height() - lineY - 1);
    p.setPen(pal.color(QPalette::Active, QPalette::Dark));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.setPen(pal.color(QPalette::Active, QPalette::Light));
    p.drawRect(box.adjusted(1, 1, 0, 0));

    if (title_.isEmpty()) return;
    const int textWidth = fm.horizontalAdvance(title_);
    const QRect textRect(captionLeft, 0, textWidth + 2, fm.height());
    p.fillRect(textRect, pal.color(QPalette::Window));
    p.setFont(font());
    if (isEnabled()) {
        p.setPen(pal.color(QPalette::Active, QPalette::WindowText));
        p.drawText(textRect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, title_);
    } else {
        p.setPen(pal.color(QPalette::Active, QPalette::Light));
        p.drawText(textRect.adjusted(2, 1, 1, 1), Qt::AlignLeft | Qt::AlignTop, title_);
        p.setPen(pal.color(QPalette::Active, QPalette::Dark));
        p.drawText(textRect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, title_);
    }
}

}  // namespace windows
