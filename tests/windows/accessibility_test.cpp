// What a container tells a screen reader about its children: the reading order the window
// asks for, without drawings and without what is read elsewhere.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>

#include <vector>

#include "lib/qt_app.h"
#include "windows/access/accessibility.h"
#include "windows/controls/picture.h"

namespace {

std::vector<QObject*> readChildren(QWidget& container) {
    std::vector<QObject*> read;
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(&container);
    for (int i = 0; i < a11y->childCount(); ++i) read.push_back(a11y->child(i)->object());
    return read;
}

TEST(ReadingOrder, TheListedChildrenComeFirstThenTheRestWithoutDrawings) {
    test::qtApp();
    windows::installAccessibility();
    QWidget container;
    windows::setAccessibleRole(container, QAccessible::Pane);
    auto* first = new QLabel(&container);
    new windows::Picture(&container);
    auto* second = new QLabel(&container);
    auto* third = new QLabel(&container);
    windows::setReadingOrder({third, first});
    EXPECT_EQ(readChildren(container), (std::vector<QObject*>{third, first, second}));
    windows::leaveOutOfReading(*first);
    EXPECT_EQ(readChildren(container), (std::vector<QObject*>{third, second}));
}

// The announcer stands in a status bar (so Orca says its messages without "notification"), and
// shows each message to the screen reader, unless the game's own voice has said it: then the
// reader must not say it a second time.
TEST(Announcer, ShowsEachMessageUnlessTheGamesOwnVoiceSaidIt) {
    test::qtApp();
    using SaidBy = windows::Announcer::SaidBy;
    QWidget window;
    auto* announcer = new windows::Announcer(&window);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(announcer->parentWidget());
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
    EXPECT_EQ(announcer->say("New order: 3 pizzas to block 3, 5"), SaidBy::screenReader);

    std::vector<QString> voiced;
    windows::Announcer::setOwnVoice([&](const QString& message) {
        voiced.push_back(message);
        return true;
    });
    EXPECT_EQ(announcer->say("The day has started"), SaidBy::ownVoice) << "said once, by the game's voice";
    EXPECT_EQ(voiced, std::vector<QString>{"The day has started"});
    EXPECT_EQ(announcer->lastMessage(), "The day has started") << "still the status bar's text";

    windows::Announcer::setOwnVoice([](const QString&) { return false; });  // no voice now
    EXPECT_EQ(announcer->say("Paused"), SaidBy::screenReader);
    windows::Announcer::setOwnVoice({});
}

}  // namespace
