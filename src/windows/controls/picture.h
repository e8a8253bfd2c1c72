// A picture element: a vector drawing or a bitmap, stretched to the element's size.
#pragma once

#include <QImage>
#include <QSvgRenderer>
#include <QWidget>

namespace windows {

class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr);
    // A drawing from the resources, e.g. ":/pictures/phone.svg".
    void setDrawing(const QString& resource);
    // A drawing from its SVG text.
    void setDrawingData(const QByteArray& svg);
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer drawing_;
    QImage image_;
};

}  // namespace windows
