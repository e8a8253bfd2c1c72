// The help file is HTML; the viewer follows links inside it and leaves outside links alone.
#include "windows/views/help_viewer.h"

#include "midend/layout.h"
#include "windows/text/captions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "windows/access/help_accessibility.h"
#include "windows/desktop/help_placement.h"
#include "windows/desktop/own_title_bar.h"
#include "windows/desktop/window_hints.h"
#include "windows/desktop/x11_frame.h"

namespace windows {

namespace {

QString resolved(const QString& path) {
    const QFileInfo info(path);
    if (info.isAbsolute()) return path;
    return QDir(QCoreApplication::applicationDirPath()).filePath(path);
}

QString unreadableMessage(const QString& path) {
    //: The help window's page when its file cannot be read (HTML; keep the tags). %1 is the
    //: file's name, %2 the full path looked for.
    return HelpViewer::tr(
               "<h2>Oops! The help pages are missing.</h2>"
               "<p>Crustopolis could not open its help file <b>%1</b>.</p>"
               "<p>It should be in the same folder as the game. The game goes on as before; "
               "ask a grown-up to put the help file back.</p>"
               "<p><small>Looked for: %2</small></p>")
        .arg(QFileInfo(path).fileName().toHtmlEscaped(), QDir::toNativeSeparators(path).toHtmlEscaped());
}

// What the player works with in the game's window, on the screen: its visible parts.
std::vector<QRect> controlsOf(const QWidget& game) {
    std::vector<QRect> controls;
    for (const QWidget* child : game.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(&game))
            controls.emplace_back(child->mapToGlobal(QPoint(0, 0)), child->size());
    return controls;
}

// The buttons of the game's other windows on the screen (the results window over the game, or
// the About window shown by Info): each may be the only way on, and help keeps clear of them.
std::vector<QRect> buttonsInFront(const QWidget& game, const QWidget& viewer) {
    std::vector<QRect> buttons;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window == &game || window == &viewer || !window->isVisible()) continue;
        for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (button->isVisibleTo(window)) buttons.emplace_back(button->mapToGlobal(QPoint(0, 0)), button->size());
    }
    return buttons;
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("helpViewer"));
    setWindowTitle(translated(midend::helpTitle().context, midend::helpTitle().title));
    resize(wishedSize);
    browser_->setObjectName(QStringLiteral("helpText"));
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    exposeHelpPage(*this, *browser_);
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
    // The player's place for it holds for the rest of the session.
    keepPlaceWhenHidden(*this);
}

QMargins HelpViewer::placeBeside(const QWidget& game, std::optional<QMargins> known) {
    const QScreen* screen = game.screen();
    if (!screen) return {};
    // Our frame: the one on the screen, else asked of the window manager before the first
    // showing, else as a guess the frame round the game's window.
    const QRect gameFrame = game.frameGeometry();
    const auto asked = known ? known : x11::askFrameExtents(winId());
    const QMargins frame =
        asked ? *asked / devicePixelRatioF()
              : QMargins(game.geometry().left() - gameFrame.left(), game.geometry().top() - gameFrame.top(),
                         gameFrame.right() - game.geometry().right(), gameFrame.bottom() - game.geometry().bottom());
    const QRect outer = helpPlacement(screen->availableGeometry(), gameFrame, controlsOf(game),
                                      wishedSize.grownBy(frame), buttonsInFront(game, *this));
    resize(outer.size().shrunkBy(frame));
    // Before the first showing Qt knows no frame: the client goes inside the outer rectangle.
    const QPoint client = outer.topLeft() + QPoint(frame.left(), frame.top());
    move(client - (geometry().topLeft() - pos()));
    return frame;
}

// A window manager that does not answer the frame request (KWin) frames help otherwise than
// guessed from the game's window, which may have no frame of its own: once framed, help is placed
// again by its real frame, so that it stays on the screen and clear of the buttons it avoided.
void HelpViewer::placeAgainOnceFramed(const QWidget& game, QMargins assumed) {
    if (!x11::framesWindows()) return;
    QElapsedTimer waited;
    waited.start();
    auto* check = new QTimer(this);  // ends itself
    check->setInterval(20);
    connect(check, &QTimer::timeout, this, [this, check, waited, game = QPointer<const QWidget>(&game), assumed] {
        const auto frame = x11::framedExtents(winId());
        if (!frame && waited.elapsed() < 3000) return;
        if (frame && game && *frame / devicePixelRatioF() != assumed) placeBeside(*game, frame);
        check->stop();
        check->deleteLater();
    });
    check->start();
}

void HelpViewer::openContents(const QString& path, QWidget* owner) {
    const QString file = resolved(path);
    QFile in(file);
    if (in.open(QIODevice::ReadOnly)) {
        browser_->setSearchPaths({QFileInfo(file).absolutePath()});
        browser_->setHtml(QString::fromUtf8(in.readAll()));
    } else {
        browser_->setHtml(unreadableMessage(file));
    }
    // A window of its own, owned by none of ours, so that no modal window of the game blocks
    // it: the game goes on while help is open, and help works over the results too.
    const bool placing = !placed_ && owner && owner->isVisible();
    QMargins assumed;
    if (placing) {
        assumed = placeBeside(*owner->window());
        placed_ = true;
    }
    // A tiling compositor would give it a tile beside the game, cutting the game's window short;
    // at one fixed size it floats over the game as on any other desktop.
    if (compositorTiles()) setFixedSize(size());
    show();
    raise();
    activateWindow();
    if (placing) placeAgainOnceFramed(*owner->window(), assumed);
}

}  // namespace windows
