// Lines and rectangles of the layout: a solid fill with an optional one-pixel outline.
#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace windows {

class SolidShape : public QWidget {
    Q_OBJECT
public:
    SolidShape(const QColor& fill, std::optional<QColor> outline, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    std::optional<QColor> outline_;
};

}  // namespace windows
