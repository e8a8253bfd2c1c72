// The order board's list box. It tells assistive technology about a new current row only while
// it has the focus: a delivered order leaving the board must not pull a screen reader's focus
// away from the map.
#pragma once

#include <QListWidget>

namespace windows {

class OrderList : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
};

}  // namespace windows
