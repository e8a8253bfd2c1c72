// QPushButton answers Enter only when it is a default button; ours are never one, so Enter is
// handled here.
#include "windows/controls/push_button.h"

#include <QKeyEvent>

namespace windows {

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        animateClick();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace windows
