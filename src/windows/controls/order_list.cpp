// QListView reports every change of the current row as a focus event, focused or not.
#include "windows/controls/order_list.h"

namespace windows {

void OrderList::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (hasFocus())
        QListWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);  // the same, without the focus event
}

}  // namespace windows
