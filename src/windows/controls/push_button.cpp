// QPushButton answers Enter only when it is a default button; ours are never one, so Enter is
// handled here.
#include "windows/controls/push_button.h"

#include <QKeyEvent>

#include "windows/controls/press_at_once.h"

namespace windows {

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        pressAtOnce(*this);
        return;
    }
    QPushButton::keyPressEvent(event);
}

// Alt with the caption's letter presses the button at once, as a click does.
bool PushButton::event(QEvent* event) {
    return pressAccessKeyAtOnce(*this, event) || QPushButton::event(event);
}

}  // namespace windows
