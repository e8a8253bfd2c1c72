// The keyboard's press of a button, at once, with the pressed look.
#include "windows/controls/press_at_once.h"

#include <QPointer>
#include <QShortcutEvent>
#include <QTimer>

namespace windows {

namespace {
// As long as Qt's own animated click shows the button down.
constexpr int pressedLookMs = 100;
}  // namespace

void pressAtOnce(QAbstractButton& button) {
    if (!button.isEnabled()) return;
    const QPointer<QAbstractButton> pressed(&button);
    pressed->setDown(true);
    // The action runs as soon as the key's own event is over, not inside it: a window the action
    // opens then starts from the event loop, as it does after a click.
    QTimer::singleShot(0, pressed, [pressed] {
        pressed->click();
        // The click may have hidden or even deleted the button (a window that closes).
        if (!pressed) return;
        if (!pressed->isVisible()) {
            pressed->setDown(false);
            return;
        }
        pressed->setDown(true);
        QTimer::singleShot(pressedLookMs, pressed, [pressed] { pressed->setDown(false); });
    });
}

bool pressAccessKeyAtOnce(QAbstractButton& button, QEvent* event) {
    if (event->type() != QEvent::Shortcut) return false;
    // An access key shared by several buttons moves the focus among them: Qt does that.
    if (static_cast<QShortcutEvent*>(event)->isAmbiguous()) return false;
    pressAtOnce(button);  // the focus stays where it is, as with Qt's own access keys
    return true;
}

}  // namespace windows
