// Pressing a button from the keyboard as fast as a mouse click: the button shows itself pressed
// at once, the action runs as soon as the key's event is over, and the button comes up a
// moment later. (Qt's own access keys and our Enter
// run the action only once a 100 ms press animation has ended, so a keyboard or switch player
// felt every press late.)
#pragma once

#include <QAbstractButton>
#include <QEvent>

namespace windows {

void pressAtOnce(QAbstractButton& button);

// For a button's event(): an access key (Alt with the caption's letter) pressed at once.
// Returns true when it handled the event.
bool pressAccessKeyAtOnce(QAbstractButton& button, QEvent* event);

}  // namespace windows
