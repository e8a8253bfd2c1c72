// What the windows tell assistive technology beyond Qt's defaults: roles, reading order, the
// map's blocks, the spin buttons' values and actions, and spoken announcements of the day.
#pragma once

#include <QAccessible>
#include <QWidget>

#include <functional>
#include <initializer_list>

#include "day/geometry.h"

namespace windows {

class CityMap;

// Installs our accessible interfaces; safe to call more than once.
void installAccessibility();

// The role a widget reports instead of Qt's default for its class. Call before the widget is
// first shown.
void setAccessibleRole(QWidget& widget, QAccessible::Role role);
// Keeps a widget out of the reading order (its container skips it). Pictures, lines and
// shapes are always skipped.
void leaveOutOfReading(QWidget& widget);
// The order a container's children are read in: these first, in this order, then the rest.
void setReadingOrder(std::initializer_list<QWidget*> children);

// The accessible object of one block of the map, made on first use and kept by the map.
QAccessibleInterface* makeBlockAccessible(CityMap& map, day::Block block);

// A silent, invisible status line in a window whose messages screen readers speak. It stands in
// a status bar of its own, so that a reader says the message alone, not "notification" first.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);
    // Who says it: the game's own voice (below), or the screen reader, shown the message.
    enum class SaidBy { ownVoice, screenReader };
    SaidBy say(const QString& message);
    QString lastMessage() const { return accessibleName(); }

    // The program's own voice, for the whole program: given a message, it says it and answers
    // true, or answers false (no voice now). While it speaks the messages, they are not shown
    // to the screen reader as well, which would say them a second time (and lose them at the
    // next key press); they still become the status bar's text. An empty function, the default,
    // leaves every message to the screen reader.
    using Voice = std::function<bool(const QString& message)>;
    static void setOwnVoice(Voice voice);
};

}  // namespace windows
