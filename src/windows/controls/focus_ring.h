// The keyboard focus outline of a window: a two-tone ring drawn round the widget that has the
// focus, so it stands out at 3:1 or better on every background the windows use.
#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace windows {

class FocusRing : public QWidget {
    Q_OBJECT
public:
    static constexpr int Band = 2;  // px of each of the two colours

    explicit FocusRing(QWidget& window);
    // While `hidden` (a control outside the visible area) has the focus, the ring goes round
    // `shownOn` instead.
    void showFor(QWidget& hidden, QWidget& shownOn) { standIns_.insert(&hidden, &shownOn); }
    // The widget the ring now goes round, or none.
    QWidget* target() const { return target_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focus);
    void place();

    QPointer<QWidget> target_;
    QHash<QWidget*, QWidget*> standIns_;
};

}  // namespace windows
