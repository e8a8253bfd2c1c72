// Drawings are drawn at the screen's device pixels, so they stay sharp at any device pixel
// ratio, and kept for the next paint where that ratio is whole; bitmaps are scaled without
// smoothing to keep their hard pixel edges.
#include "windows/controls/picture.h"

#include <QPainter>

#include <cmath>

namespace windows {

Picture::Picture(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    drawing_.setAspectRatioMode(Qt::IgnoreAspectRatio);
}

Picture::~Picture() { forgetDrawn(); }

// Waits for a drawing under way: the drawing is about to change or go.
void Picture::forgetDrawn() {
    if (ahead_.valid()) ahead_.wait();
    ahead_ = {};
    drawn_ = {};
}

void Picture::setDrawing(const QString& resource) {
    forgetDrawn();
    drawing_.load(resource);
    drawing_.setAspectRatioMode(Qt::IgnoreAspectRatio);
    image_ = {};
    update();
}

void Picture::setDrawingData(const QByteArray& svg) {
    forgetDrawn();
    drawing_.load(svg);
    drawing_.setAspectRatioMode(Qt::IgnoreAspectRatio);
    image_ = {};
    update();
}

void Picture::setImage(const QImage& image) {
    image_ = image;
    update();
}

void Picture::setDrawingAhead(std::function<void(QSvgRenderer&)> load, qreal devicePixelRatio) {
    forgetDrawn();
    image_ = {};
    const QSize device = (QSizeF(size()) * devicePixelRatio).toSize();
    const bool whole = devicePixelRatio == std::round(devicePixelRatio);
    // Until it is done, only that thread touches the renderer: everything here waits for it first.
    ahead_ = std::async(std::launch::async, [this, load = std::move(load), device, devicePixelRatio, whole] {
        load(drawing_);
        drawing_.setAspectRatioMode(Qt::IgnoreAspectRatio);
        return whole && drawing_.isValid() ? drawnAt(device, devicePixelRatio) : QImage();
    });
    update();
}

QImage Picture::drawnAt(QSize devicePixels, qreal ratio) const {
    QImage drawn(devicePixels, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    p.setRenderHint(QPainter::Antialiasing);
    const_cast<QSvgRenderer&>(drawing_).render(&p, QRectF(QPointF(), QSizeF(devicePixels) / ratio));
    return drawn;
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!image_.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(rect(), image_);
        return;
    }
    if (ahead_.valid()) drawn_ = ahead_.get();
    if (!drawing_.isValid()) return;
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    // At a fractional ratio the picture's corner may fall between device pixels, where only a
    // drawing made in place stays sharp.
    if (ratio != std::round(ratio)) {
        p.setRenderHint(QPainter::Antialiasing);
        drawing_.render(&p, QRectF(rect()));
        return;
    }
    if (drawn_.size() != device || drawn_.devicePixelRatio() != ratio) drawn_ = drawnAt(device, ratio);
    p.drawImage(QPointF(0, 0), drawn_);
}

}  // namespace windows
