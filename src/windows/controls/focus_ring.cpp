// Following the focus and painting the ring: white outside, black inside. Black stands out on
// the white map, the light yellow and grey faces; white on the dark blue window, the black
// shop marker and the red frames (4:1); and the two bands stand out from each other.
#include "windows/controls/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace windows {

FocusRing::FocusRing(QWidget& window) : QWidget(&window) {
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusRing::follow(QWidget* focus) {
    if (target_) target_->removeEventFilter(this);
    target_ = nullptr;
    if (focus && focus->window() == parentWidget() && focus != parentWidget())
        target_ = standIns_.value(focus, focus);
    if (target_) target_->installEventFilter(this);
    place();
}

void FocusRing::place() {
    if (!target_ || !target_->isVisible() || !parentWidget()->isActiveWindow()) {
        hide();
        return;
    }
    const int outset = 2 * Band;
    const QPoint topLeft = target_->mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(QRect(topLeft, target_->size()).adjusted(-outset, -outset, outset, outset));
    show();
    raise();
    update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide: place(); break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(Band, Band, -Band, -Band);
    const auto ring = [&p](const QRect& r, const QColor& c) {
        p.fillRect(r.left(), r.top(), r.width(), Band, c);
        p.fillRect(r.left(), r.bottom() - Band + 1, r.width(), Band, c);
        p.fillRect(r.left(), r.top(), Band, r.height(), c);
        p.fillRect(r.right() - Band + 1, r.top(), Band, r.height(), c);
    };
    ring(outer, Qt::white);
    ring(inner, Qt::black);
}

}  // namespace windows
