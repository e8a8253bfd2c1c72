// A push button with a classic raised bevel: button-face fill, a black outline, light and dark
// edges that swap when pressed, and a dotted focus rectangle round the caption.
#pragma once

#include <QAbstractButton>

namespace windows {

class ThreeDButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit ThreeDButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // Where the caption goes, on one line, when the button is up.
    QRect captionArea() const { return rect().adjusted(4, 4, -4, -4); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace windows
