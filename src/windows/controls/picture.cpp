// Drawings are rendered straight onto the painter, so they stay sharp at any device pixel
// ratio; bitmaps are scaled without smoothing to keep their hard pixel edges.
#include "windows/controls/picture.h"

#include <QPainter>

namespace windows {

Picture::Picture(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void Picture::setDrawing(const QString& resource) {
    drawing_.load(resource);
    drawing_.setAspectRatioMode(Qt::IgnoreAspectRatio);
    image_ = {};
    update();
}

void Picture::setDrawingData(const QByteArray& svg) {
    drawing_.load(svg);
    drawing_.setAspectRatioMode(Qt::IgnoreAspectRatio);
    image_ = {};
    update();
}

void Picture::setImage(const QImage& image) {
    image_ = image;
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!image_.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(rect(), image_);
    } else if (drawing_.isValid()) {
        p.setRenderHint(QPainter::Antialiasing);
        drawing_.render(&p, QRectF(rect()));
    }
}

}  // namespace windows
