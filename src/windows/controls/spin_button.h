// A narrow spin button: an up arrow above a down arrow. A press on either half reports once;
// holding the button does not repeat. With the focus, the Up and Down keys press the arrows, and
// Space or Enter steps the value round (up, and from the top back to the bottom).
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

    // The number the arrows change, shown elsewhere; kept here so assistive technology can read it.
    void setValue(int value, int minimum, int maximum);
    bool hasValue() const { return hasValue_; }
    int value() const { return value_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

    // A press on an arrow, from a key or an accessibility action, as a click on it.
    void pressUp() { emit up(); }
    void pressDown() { emit down(); }
    void pressStep() { emit stepped(); }

signals:
    void up();
    void down();
    void stepped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Half { none, upper, lower };
    QRect halfRect(Half half) const;
    void paintHalf(class QPainter& p, Half half) const;

    QColor arrows_ = Qt::black;
    QColor background_ = Qt::lightGray;
    Half pressed_ = Half::none;
    bool hasValue_ = false;
    int value_ = 0, minimum_ = 0, maximum_ = 0;
};

}  // namespace windows
