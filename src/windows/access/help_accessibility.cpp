// Qt reads a text browser as one block of text: a screen reader hears the help page but cannot
// list its headings or its links, nor follow one. Here the browser's viewport reads as the page's
// document, and each heading and link of the page is a child object of it: a heading with its
// level, a link that a screen reader or a switch can select and follow as a click does.
#include "windows/access/help_accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <algorithm>

#include "windows/access/accessibility.h"
#include "windows/text/captions.h"

namespace windows {
namespace {

// What a reader hears of a piece of the page: its words on one line, without embedded pictures.
QString readable(QString text) {
    text.replace(QChar::LineSeparator, u' ').replace(QChar::Nbsp, u' ');
    text.remove(QChar::ObjectReplacementCharacter);
    return text.simplified();
}

void select(QTextBrowser& browser, const PagePart& part) {
    QTextCursor cursor(browser.document());
    cursor.setPosition(part.start);
    cursor.setPosition(part.end, QTextCursor::KeepAnchor);
    browser.setTextCursor(cursor);
}

bool isSelected(const QTextBrowser& browser, const PagePart& part) {
    const QTextCursor cursor = browser.textCursor();
    return cursor.selectionStart() == part.start && cursor.selectionEnd() == part.end;
}

// Where a part lies in the browser's viewport: the words on one line, or whole lines if it wraps.
QRect viewportRect(const QTextBrowser& browser, const PagePart& part) {
    QTextCursor cursor(browser.document());
    cursor.setPosition(part.start);
    const QRect first = browser.cursorRect(cursor);
    cursor.setPosition(part.end);
    const QRect last = browser.cursorRect(cursor);
    if (last.top() == first.top()) return first.united(last);
    return {0, first.top(), browser.viewport()->width(), last.bottom() - first.top() + 1};
}

// One heading or link of the page. A link offers two actions: press follows it exactly as a
// click does, set-focus selects it as Tab does (then Return follows it).
class PartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PartAccessible(QTextBrowser& browser, PagePart part) : browser_(&browser), part_(std::move(part)) {}

    bool isLink() const { return part_.kind == PagePart::Kind::link; }

    bool isValid() const override { return !browser_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return browser_ ? browser_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return browser_ ? QAccessible::queryAccessibleInterface(browser_->viewport()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return part_.text;
        // Qt's bridge passes on no attributes, so the heading's level is said in its description.
        if (t == QAccessible::Description && !isLink())
            //: Screen reader: a help page heading's level; %1 is 1, 2 or 3.
            return SpeechText::tr("level %1").arg(part_.level);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!browser_) return {};
        const QRect r = viewportRect(*browser_, part_);
        return {browser_->viewport()->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return isLink() ? QAccessible::Link : QAccessible::Heading; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!browser_) return s;
        s.readOnly = true;
        s.invisible = !browser_->isVisible();
        s.offscreen = !viewportRect(*browser_, part_).intersects(browser_->viewport()->rect());
        if (isLink()) {
            s.focusable = true;
            s.linked = true;
            s.focused = browser_->hasFocus() && isSelected(*browser_, part_);
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface && isLink() ? static_cast<QAccessibleActionInterface*>(this)
                                                              : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override {
        if (!browser_) return;
        if (name == setFocusAction()) {
            browser_->setFocus();
            select(*browser_, part_);
        } else if (name == pressAction()) {
            // Return on the link the keyboard has selected takes Qt's own way of following it,
            // the one a click takes: to the anchor in this page, with the browser's history.
            select(*browser_, part_);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(browser_.data(), &enter);
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        return name == pressAction() ? QStringList{QStringLiteral("Return")} : QStringList{};
    }

private:
    QPointer<QTextBrowser> browser_;
    PagePart part_;
};

// The accessible objects of the page's parts, made when a reader first asks and dropped when
// the browser shows another page. A link the keyboard selects takes the focus, for a screen
// reader to say which.
class PageOutline : public QObject {
public:
    explicit PageOutline(QTextBrowser& browser) : QObject(&browser), browser_(browser) {
        connect(&browser, &QTextEdit::textChanged, this, &PageOutline::pageChanged);
        connect(&browser, &QTextEdit::cursorPositionChanged, this, &PageOutline::selectionMoved);
        browser.installEventFilter(this);
    }
    ~PageOutline() override { forget(); }

    const std::vector<QAccessible::Id>& ids() {
        if (!current_) {
            for (PagePart& part : pageParts(*browser_.document()))
                ids_.push_back(QAccessible::registerAccessibleInterface(new PartAccessible(browser_, std::move(part))));
            current_ = true;
        }
        return ids_;
    }

private:
    // Tab and Shift+Tab move the browser's selection from link to link without any signal: look
    // once the key has done its work.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                QMetaObject::invokeMethod(this, &PageOutline::selectionMoved, Qt::QueuedConnection);
        }
        return false;
    }
    void forget() {
        for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
        ids_.clear();
        current_ = false;
    }
    void pageChanged() {
        if (!current_) return;  // nobody has asked for the old parts: nobody need hear of new ones
        forget();
        QAccessibleEvent reorder(browser_.viewport(), QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
    void selectionMoved() {
        if (!QAccessible::isActive() || !browser_.hasFocus() || !browser_.textCursor().hasSelection()) return;
        for (QAccessible::Id id : ids()) {
            auto* part = static_cast<PartAccessible*>(QAccessible::accessibleInterface(id));
            if (part->isLink() && part->state().focused) {
                QAccessibleEvent focus(part, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        }
    }

    QTextBrowser& browser_;
    std::vector<QAccessible::Id> ids_;
    bool current_ = false;
};

// The heading of the section an anchor names: the heading that carries the anchor, or the first
// heading after it; empty when there is none.
QString headingAt(const QTextDocument& page, const QString& anchor) {
    bool found = false;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !found && !it.atEnd(); ++it)
            found = it.fragment().charFormat().anchorNames().contains(anchor);
        if (found && block.blockFormat().headingLevel() > 0) return readable(block.text());
    }
    return {};
}

// A followed link moves the view, not the keyboard: the reader is told where it has arrived,
// by the heading of the section.
void sayHeadingsOfFollowedLinks(QWidget& window, QTextBrowser& browser) {
    auto* announcer = new Announcer(&window);
    QObject::connect(&browser, &QTextBrowser::sourceChanged, announcer, [announcer, &browser](const QUrl& url) {
        if (!url.hasFragment()) return;
        if (const QString heading = headingAt(*browser.document(), url.fragment()); !heading.isEmpty())
            announcer->say(heading);
    });
}

PageOutline* outlineOf(QWidget& viewport) {
    auto* browser = qobject_cast<QTextBrowser*>(viewport.parent());
    if (!browser || browser->viewport() != &viewport) return nullptr;
    for (QObject* child : browser->children())
        if (auto* outline = dynamic_cast<PageOutline*>(child)) return outline;
    return nullptr;
}

// The viewport reads as the page: a document named by the page's title, holding its parts.
class PageAccessible : public QAccessibleWidget {
public:
    explicit PageAccessible(QWidget* viewport) : QAccessibleWidget(viewport, QAccessible::Document) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const auto* browser = static_cast<QTextBrowser*>(widget()->parent());
        return browser->document()->metaInformation(QTextDocument::DocumentTitle);
    }
    // The viewport hands its focus to the browser: the text has the focus, not the page.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = s.focused = false;
        return s;
    }
    int childCount() const override { return int(ids().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto& list = ids();
        return index >= 0 && index < int(list.size()) ? QAccessible::accessibleInterface(list[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto& list = ids();
        const auto at = std::ranges::find(list, child ? QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)) : 0);
        return at == list.end() ? -1 : int(at - list.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QAccessible::Id id : ids())
            if (QAccessibleInterface* part = QAccessible::accessibleInterface(id); part->rect().contains(x, y))
                return part;
        return nullptr;
    }

private:
    const std::vector<QAccessible::Id>& ids() const {
        static const std::vector<QAccessible::Id> none;
        PageOutline* outline = outlineOf(*widget());
        return outline ? outline->ids() : none;
    }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
    // Only the viewport of a browser with an outline is ours; it is known by its place, not its class.
    auto* viewport = qobject_cast<QWidget*>(object);
    return viewport && outlineOf(*viewport) ? new PageAccessible(viewport) : nullptr;
}

}  // namespace

std::vector<PagePart> pageParts(const QTextDocument& page) {
    std::vector<PagePart> parts;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        if (const int level = block.blockFormat().headingLevel(); level > 0)
            parts.push_back({PagePart::Kind::heading, block.text(), level, {}, block.position(),
                             block.position() + block.length() - 1});
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor() || format.anchorHref().isEmpty()) continue;
            const int end = fragment.position() + fragment.length();
            // A link whose words change style comes in several fragments in a row.
            if (!parts.empty() && parts.back().kind == PagePart::Kind::link &&
                parts.back().href == format.anchorHref() && parts.back().end == fragment.position()) {
                parts.back().text += fragment.text();
                parts.back().end = end;
            } else {
                parts.push_back({PagePart::Kind::link, fragment.text(), 0, format.anchorHref(), fragment.position(), end});
            }
        }
    }
    for (PagePart& part : parts) {
        part.text = readable(part.text);
        if (part.text.isEmpty()) part.text = part.href;  // a picture for a link: its address
    }
    std::erase_if(parts, [](const PagePart& part) { return part.text.isEmpty(); });
    return parts;
}

void exposeHelpPage(QWidget& window, QTextBrowser& browser) {
    installAccessibility();
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
    setAccessibleRole(window, QAccessible::Window);
    new PageOutline(browser);
    sayHeadingsOfFollowedLinks(window, browser);
    // An interface Qt made earlier for the viewport would know nothing of the page's parts.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(browser.viewport());
        made && made->role() != QAccessible::Document)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace windows
