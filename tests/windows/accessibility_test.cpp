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

}  // namespace
