// A narrow spin button: an up arrow above a down arrow. A press on either half reports once;
// holding the button does not repeat.
#pragma once

#include <QColor>
#include <QWidget>

namespace windows {

class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);
    // Arrow colour and background colour.
    void setColours(const QColor& arrows, const QColor& background);

signals:
    void up();
    void down();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Half { none, upper, lower };
    QRect halfRect(Half half) const;
    void paintHalf(class QPainter& p, Half half) const;

    QColor arrows_ = Qt::black;
    QColor background_ = Qt::lightGray;
    Half pressed_ = Half::none;
};

}  // namespace windows
