// The help viewer shows a help file's page, and says so inside itself when the file is missing.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "lib/qt_app.h"
#include "windows/views/help_viewer.h"

namespace {

TEST(HelpViewer, ShowsTheContentsPageOfTheFile) {
    test::qtApp();
    QTemporaryDir dir;
    const QString path = dir.filePath("pizza.hlp");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<h1>Welcome</h1><p>Bake <b>pizzas</b>.</p>");
    file.close();

    windows::HelpViewer viewer;
    QWidget owner;
    viewer.openContents(path, &owner);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.browser()->toPlainText(), "Welcome\nBake pizzas.");
}

TEST(HelpViewer, AMissingFileIsReportedInsideTheViewerByName) {
    test::qtApp();
    QTemporaryDir dir;
    windows::HelpViewer viewer;
    viewer.openContents(dir.filePath("pizza.hlp"), nullptr);
    EXPECT_TRUE(viewer.isVisible());
    const QString shown = viewer.browser()->toPlainText();
    EXPECT_TRUE(shown.contains("could not open its help file pizza.hlp")) << shown.toStdString();

    // A file that turns up later is shown at the next request.
    QFile file(dir.filePath("pizza.hlp"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>Here now</p>");
    file.close();
    viewer.openContents(dir.filePath("pizza.hlp"), nullptr);
    EXPECT_EQ(viewer.browser()->toPlainText(), "Here now");
}

}  // namespace
