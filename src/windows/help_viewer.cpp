// The help file is HTML; the viewer follows links inside it and leaves outside links alone.
#include "help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

namespace windows {

namespace {

// A relative path is taken from the program's own folder, not the working directory, so help is
// found wherever the game is started from.
QString resolved(const QString& path) {
    const QFileInfo info(path);
    if (info.isAbsolute()) return path;
    return QDir(QCoreApplication::applicationDirPath()).filePath(path);
}

// Both names are escaped, so a folder called "A&B" shows as written. The two-argument arg() fills
// %1 and %2 in one pass, so a "%2" inside a file name is not replaced in turn.
QString unreadableMessage(const QString& path) {
    return QStringLiteral(
               "<h2>Oops! The help pages are missing.</h2>"
               "<p>Crustopolis could not open its help file <b>%1</b>.</p>"
               "<p>It should be in the same folder as the game. The game goes on as before; "
               "ask a grown-up to put the help file back.</p>"
               "<p><small>Looked for: %2</small></p>")
        .arg(QFileInfo(path).fileName().toHtmlEscaped(), QDir::toNativeSeparators(path).toHtmlEscaped());
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("helpViewer"));
    setWindowTitle(QStringLiteral("Crustopolis Help"));
    resize(560, 520);
    browser_->setObjectName(QStringLiteral("helpText"));
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

void HelpViewer::openContents(const QString& path, QWidget* owner) {
    const QString file = resolved(path);
    QFile in(file);
    if (in.open(QIODevice::ReadOnly)) {
        // Set before the HTML: text given through setHtml has no address of its own, so relative
        // pictures and links are looked up in the help file's folder.
        browser_->setSearchPaths({QFileInfo(file).absolutePath()});
        browser_->setHtml(QString::fromUtf8(in.readAll()));
    } else {
        browser_->setHtml(unreadableMessage(file));
    }
    // Stay in front of the owner without blocking it: the game goes on while help is open.
    if (owner) {
        // Creates the native window now; before the first show windowHandle() would be null and
        // the transient parent could not be set.
        winId();
        if (QWindow* mine = windowHandle(); mine && owner->window()->windowHandle())
            mine->setTransientParent(owner->window()->windowHandle());
    }
    show();
    raise();
    activateWindow();
}

}  // namespace windows
