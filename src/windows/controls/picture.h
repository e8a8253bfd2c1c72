// A picture element: a vector drawing or a bitmap, stretched to the element's size.
#pragma once

#include <QImage>
#include <QSvgRenderer>
#include <QWidget>

#include <functional>
#include <future>

namespace windows {

class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr);
    ~Picture() override;
    // A drawing from the resources, e.g. ":/pictures/phone.svg".
    void setDrawing(const QString& resource);
    // A drawing from its SVG text.
    void setDrawingData(const QByteArray& svg);
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    // A drawing that `load` reads into the renderer, read and drawn at the picture's size for a
    // screen of `devicePixelRatio` on a thread of its own, for the first paint to show: a drawing
    // with text to measure and draw (fonts met for the first time) can take longer than the rest
    // of its window. `load` must not touch the window.
    void setDrawingAhead(std::function<void(QSvgRenderer&)> load, qreal devicePixelRatio);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage drawnAt(QSize devicePixels, qreal ratio) const;
    void forgetDrawn();

    QSvgRenderer drawing_;
    QImage image_;
    QImage drawn_;                // the drawing as last drawn, at a whole device pixel ratio
    std::future<QImage> ahead_;   // a drawing under way on its own thread
};

}  // namespace windows
