// The help page's headings and links as a screen reader gets them through Qt's accessibility
// interfaces: found in the page, read with their level, followed like a click, renewed with
// every page.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>

#include "lib/qt_app.h"
#include "windows/access/accessibility.h"
#include "windows/access/help_accessibility.h"
#include "windows/views/help_viewer.h"

namespace {

using windows::PagePart;
using Kind = PagePart::Kind;

// The QFile closes when the function returns, so the content is on disk before the viewer opens
// the path. The file lives inside the caller's temporary directory, which must therefore outlive
// the use of the path. The open check is an EXPECT because gtest's fatal ASSERT only compiles in
// functions returning void.
QString write(const QTemporaryDir& dir, const QString& name, const QString& html) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html.toUtf8());
    return path;
}

// A page long enough to scroll: a contents list at the top, its sections far below.
QString longPage() {
    // The same forty paragraphs go in three times: before the first section, between the two, and
    // after the last. The filler in front keeps "The oven" below the first view, and the text
    // behind it leaves enough scroll range to bring that heading up to the top.
    QString filler;
    for (int i = 0; i < 40; ++i) filler += QStringLiteral("<p>Pizza pizza pizza.</p>");
    return QStringLiteral("<html><head><title>Test Help</title></head><body>"
                          "<h1>Welcome</h1><p><a href=\"#oven\">Baking</a> and <a href=\"#car\">Driving</a></p>") +
           filler + QStringLiteral("<h2 id=\"oven\">The oven</h2>") + filler +
           QStringLiteral("<h2 id=\"car\">The car</h2>") + filler + QStringLiteral("</body></html>");
}

TEST(HelpPageParts, HeadingsAndLinksInReadingOrder) {
    test::qtApp();
    QTextDocument page;
    page.setHtml(
        "<h1>Welcome to<br>the shop</h1>"
        "<p>Read <a href=\"#oven\">about <b>the</b> oven</a>, then <a href=\"#car\">the car</a>.</p>"
        "<h3>Quiet, <a href=\"#sound\">please</a>!</h3>"
        "<p><a name=\"here\">A target, not a link</a></p>"
        "<h2></h2>"
        "<p><a href=\"#oven\">again</a><a href=\"#car\">next to it</a></p>");
    const std::vector<std::tuple<Kind, QString, int, QString>> expected = {
        {Kind::heading, "Welcome to the shop", 1, ""},
        {Kind::link, "about the oven", 0, "#oven"},  // one link across three styles
        {Kind::link, "the car", 0, "#car"},
        {Kind::heading, "Quiet, please!", 3, ""},
        {Kind::link, "please", 0, "#sound"},  // a link inside a heading comes after it
        {Kind::link, "again", 0, "#oven"},    // an empty heading and a bare target are left out
        {Kind::link, "next to it", 0, "#car"},  // two links side by side stay two
    };
    const std::vector<PagePart> parts = windows::pageParts(page);
    // The sizes must agree before the loop, since it indexes expected by the position in parts.
    ASSERT_EQ(parts.size(), expected.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto& [kind, text, level, href] = expected[i];
        EXPECT_EQ(parts[i].kind, kind) << i;
        EXPECT_EQ(parts[i].text, text) << i;
        EXPECT_EQ(parts[i].level, level) << i;
        EXPECT_EQ(parts[i].href, href) << i;
        // The positions cover the words the reader hears.
        QTextCursor covered(&page);
        // The first call drops the cursor and its anchor at start; the second moves only the
        // cursor, so the selection spans exactly start to end.
        covered.setPosition(parts[i].start);
        covered.setPosition(parts[i].end, QTextCursor::KeepAnchor);
        // Qt's selectedText returns U+2029 between paragraphs and U+2028 for a line break. The
        // first heading contains a <br>, so without the replacement its selection would not equal
        // "Welcome to the shop".
        EXPECT_EQ(covered.selectedText().replace(QChar::ParagraphSeparator, ' ').replace(QChar::LineSeparator, ' '),
                  text)
            << i;
    }
}

QAccessibleInterface* pageOf(windows::HelpViewer& viewer) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&viewer);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Crustopolis Help");
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(viewer.browser());
    EXPECT_GE(window->indexOfChild(text), 0);
    // The document is looked up by role rather than by a fixed index, because a scrolling text
    // widget can have other accessible children as well, such as its scroll bars.
    for (int i = 0; i < text->childCount(); ++i)
        if (text->child(i)->role() == QAccessible::Document) return text->child(i);
    // The failure is recorded here, but a helper that returns a value cannot stop the test; the
    // callers do that by asserting that the page is not null.
    ADD_FAILURE() << "no document under the help text";
    return nullptr;
}

// Returns the first child with exactly this name, so a page under test needs distinct names for
// the parts it looks up. As in pageOf, a miss records a failure and gives null.
QAccessibleInterface* childNamed(QAccessibleInterface* page, const QString& name) {
    for (int i = 0; i < page->childCount(); ++i)
        if (page->child(i)->text(QAccessible::Name) == name) return page->child(i);
    ADD_FAILURE() << "nothing named " << name.toStdString();
    return nullptr;
}

TEST(HelpPageAccessible, ReadsHeadingsWithTheirLevelAndLinksThatFollowLikeAClick) {
    test::qtApp();
    QTemporaryDir dir;
    windows::HelpViewer viewer;
    viewer.openContents(write(dir, "pizza.hlp", longPage()), nullptr);
    QAccessibleInterface* page = pageOf(viewer);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->text(QAccessible::Name), "Test Help");
    // Three headings and two links: Welcome, Baking, Driving, The oven, The car.
    ASSERT_EQ(page->childCount(), 5);
    // Child and index must be inverses, and each child must lead back to the same page object, as
    // a screen reader walks the tree in both directions.
    for (int i = 0; i < page->childCount(); ++i) {
        EXPECT_EQ(page->indexOfChild(page->child(i)), i);
        EXPECT_EQ(page->child(i)->parent(), page);
    }

    QAccessibleInterface* heading = childNamed(page, "The oven");
    QAccessibleInterface* link = childNamed(page, "Baking");
    ASSERT_TRUE(heading && link);
    EXPECT_EQ(heading->role(), QAccessible::Heading);
    EXPECT_EQ(heading->text(QAccessible::Description), "level 2");
    EXPECT_EQ(childNamed(page, "Welcome")->text(QAccessible::Description), "level 1");
    EXPECT_EQ(link->role(), QAccessible::Link);
    ASSERT_TRUE(link->actionInterface());
    EXPECT_FALSE(heading->actionInterface());
    // Both rect and childAt use screen coordinates, so the centre of the link can be passed on
    // without conversion.
    EXPECT_EQ(page->childAt(link->rect().center().x(), link->rect().center().y()), link);

    // The section is below the view until the link is pressed; then it is at the top.
    QScrollBar* scroll = viewer.browser()->verticalScrollBar();
    // This is the precondition for the checks that follow: on a page that fits the view, the
    // heading would never be offscreen and pressing the link would move nothing.
    ASSERT_GT(scroll->maximum(), 0);
    EXPECT_EQ(scroll->value(), 0);
    EXPECT_TRUE(heading->state().offscreen);
    EXPECT_FALSE(link->state().offscreen);
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_GT(scroll->value(), 0);
    EXPECT_FALSE(heading->state().offscreen);
    // The viewport's origin is mapped to the screen because the accessible rectangles are given in
    // screen coordinates.
    const QRect view(viewer.browser()->viewport()->mapToGlobal(QPoint(0, 0)), viewer.browser()->viewport()->size());
    // The bound is a quarter of the view's height instead of an exact position, which leaves room
    // for margins around the heading.
    EXPECT_LT(heading->rect().top() - view.top(), view.height() / 4) << "the heading is at the top of the view";
    EXPECT_EQ(viewer.browser()->source().fragment(), "oven");
    auto* announcer = viewer.findChild<windows::Announcer*>();
    ASSERT_TRUE(announcer);
    EXPECT_EQ(announcer->lastMessage(), "The oven") << "a followed link reads its section's heading";

    // Set-focus selects the link as Tab does, so that Return follows it.
    QAccessibleInterface* other = childNamed(page, "Driving");
    // Unlike a press, this action must leave the link selected in the browser's text cursor, so
    // the check reads the selection and not the scroll position.
    other->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_EQ(viewer.browser()->textCursor().selectedText(), "Driving");
}

TEST(HelpPageAccessible, AnotherPageBringsItsOwnHeadingsAndLinks) {
    test::qtApp();
    QTemporaryDir dir;
    windows::HelpViewer viewer;
    viewer.openContents(write(dir, "pizza.hlp", longPage()), nullptr);
    // The interface is fetched once and kept across both later openContents calls. The counts
    // below therefore show that the same page object renews its children, from five to two,
    // without being queried again.
    QAccessibleInterface* page = pageOf(viewer);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->childCount(), 5);

    viewer.openContents(write(dir, "other.hlp", "<h1>Hallo</h1><p><a href=\"#x\">Los</a></p>"), nullptr);
    ASSERT_EQ(page->childCount(), 2);
    EXPECT_EQ(page->child(0)->text(QAccessible::Name), "Hallo");
    EXPECT_EQ(page->child(1)->text(QAccessible::Name), "Los");

    // The missing-file message is a page like any other.
    viewer.openContents(dir.filePath("gone.hlp"), nullptr);
    // Only a lower bound is needed here, as the test depends on the message's heading coming first
    // and not on how many parts follow it.
    ASSERT_GE(page->childCount(), 1);
    EXPECT_EQ(page->child(0)->role(), QAccessible::Heading);
    EXPECT_TRUE(page->child(0)->text(QAccessible::Name).contains("help pages are missing"));
}

}  // namespace
