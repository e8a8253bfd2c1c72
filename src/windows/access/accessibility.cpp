// Our accessible interfaces. Qt's defaults read our own controls as unnamed fillers; these give
// each the role, name, value and actions a screen reader or a switch needs, and keep drawings
// out of the reading order.
#include "windows/access/accessibility.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <algorithm>
#include <limits>
#include <vector>

#include "windows/controls/city_map.h"
#include "windows/controls/focus_ring.h"
#include "windows/controls/group_frame.h"
#include "windows/controls/picture.h"
#include "windows/controls/solid_shape.h"
#include "windows/controls/spin_button.h"

namespace windows {
namespace {

constexpr char roleProperty[] = "crustopolisAccessibleRole";
constexpr char outOfReadingProperty[] = "crustopolisOutOfReading";
constexpr char readingPositionProperty[] = "crustopolisReadingPosition";

bool inReading(const QWidget* w) {
    return !w->isWindow() && !qobject_cast<const Picture*>(w) && !qobject_cast<const SolidShape*>(w) &&
           !qobject_cast<const FocusRing*>(w) && !w->property(outOfReadingProperty).toBool();
}

// A widget whose children are read in our order, without drawings, with the role we give it.
class ContainerAccessible : public QAccessibleWidget {
public:
    ContainerAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto list = children();
        if (index < 0 || index >= int(list.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(list[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        const auto list = children();
        const auto at = std::ranges::find(list, child->object());
        return at == list.end() ? -1 : int(at - list.begin());
    }

private:
    std::vector<QWidget*> children() const {
        std::vector<QWidget*> list;
        for (QObject* o : widget()->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && inReading(w)) list.push_back(w);
        std::ranges::stable_sort(list, {}, [](QWidget* w) {
            const QVariant position = w->property(readingPositionProperty);
            return position.isValid() ? position.toInt() : std::numeric_limits<int>::max();
        });
        return list;
    }
};

// A spin button reads as a spin box with the value it changes, and offers its two arrows as
// the increase and decrease actions.
class SpinAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinAccessible(SpinButton* w) : QAccessibleWidget(w, QAccessible::SpinBox) {}
    SpinButton* spin() const { return static_cast<SpinButton*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return spin()->hasValue() ? QString::number(spin()->value()) : QString();
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return spin()->value(); }
    void setCurrentValue(const QVariant&) override {}  // the arrows are the only way to change it
    QVariant maximumValue() const override { return spin()->maximum(); }
    QVariant minimumValue() const override { return spin()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override {
        return {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction(),
                QAccessibleActionInterface::setFocusAction()};
    }
    void doAction(const QString& name) override {
        if (!spin()->isEnabled()) return;
        if (name == increaseAction()) spin()->pressUp();
        else if (name == decreaseAction()) spin()->pressDown();
        else QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name == increaseAction()) return {QStringLiteral("Up")};
        if (name == decreaseAction()) return {QStringLiteral("Down")};
        return {};
    }
};

// The map reads as a panel whose one child is the block under the cursor.
class MapAccessible : public QAccessibleWidget {
public:
    explicit MapAccessible(CityMap* w) : QAccessibleWidget(w, QAccessible::Pane) {}
    CityMap* map() const { return static_cast<CityMap*>(widget()); }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? map()->blockAccessible(map()->cursorBlock()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == map()->blockAccessible(map()->cursorBlock()) ? 0 : -1;
    }
    QAccessibleInterface* focusChild() const override {
        return map()->hasFocus() ? child(0) : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

// One block of the map: what lies there, and a press that sends the car (or calls it home)
// exactly as a mouse press on its centre does. Read as briefly as it can be, the cursor being
// moved block by block.
class BlockAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    BlockAccessible(CityMap& map, day::Block block) : map_(&map), block_(block) {}

    bool isValid() const override { return !map_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return map_ ? map_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(map_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && map_ ? map_->describe(block_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!map_) return {};
        const day::Rect r = day::blockRect(block_);
        return {map_->mapToGlobal(QPoint(r.left, r.top)), QSize(r.width, r.height)};
    }
    // A list item: a screen reader says its name alone, with no role or key after it.
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!map_) return s;
        s.focusable = true;
        s.focused = map_->hasFocus() && map_->cursorBlock() == block_;
        s.disabled = !map_->isEnabled();
        s.invisible = !map_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction() && map_) map_->pressBlock(block_);
    }
    // No keys: a reader would say them after every block (the help names Enter and Space).
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<CityMap> map_;
    day::Block block_;
};

// The notification role is the one Orca speaks when it shows, in any window of the program.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
};

// Chosen by the object's type, so that renaming a class cannot silently lose its interface.
QAccessibleInterface* factory(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (!w) return nullptr;
    if (auto* map = qobject_cast<CityMap*>(w)) return new MapAccessible(map);
    if (auto* spin = qobject_cast<SpinButton*>(w)) return new SpinAccessible(spin);
    if (qobject_cast<Announcer*>(w)) return new AnnouncerAccessible(w);
    const QVariant role = w->property(roleProperty);
    if (role.isValid()) return new ContainerAccessible(w, QAccessible::Role(role.toInt()));
    if (qobject_cast<GroupFrame*>(w)) return new ContainerAccessible(w, QAccessible::Grouping);
    return nullptr;
}

}  // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

void setAccessibleRole(QWidget& widget, QAccessible::Role role) {
    widget.setProperty(roleProperty, int(role));
    // An interface Qt made earlier (setting a caption makes one) would keep the old role.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void leaveOutOfReading(QWidget& widget) { widget.setProperty(outOfReadingProperty, true); }

void setReadingOrder(std::initializer_list<QWidget*> children) {
    int position = 0;
    for (QWidget* child : children) child->setProperty(readingPositionProperty, position++);
}

QAccessibleInterface* makeBlockAccessible(CityMap& map, day::Block block) { return new BlockAccessible(map, block); }

namespace {
QWidget* statusBarIn(QWidget* window) {
    auto* bar = new QWidget(window);
    bar->setObjectName(QStringLiteral("announcements"));
    bar->setGeometry(0, 0, 0, 0);
    bar->setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleRole(*bar, QAccessible::StatusBar);
    bar->setVisible(false);  // nothing to see; the reader hears its messages all the same
    return bar;
}
}  // namespace

Announcer::Announcer(QWidget* window) : QWidget(statusBarIn(window)) {
    installAccessibility();
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden, so that showing the window does not show an empty notification; each message
    // shows it to the screen reader alone.
    setVisible(false);
}

namespace {
Announcer::Voice& ownVoice() {
    static Announcer::Voice voice;
    return voice;
}
}  // namespace

void Announcer::setOwnVoice(Voice voice) { ownVoice() = std::move(voice); }

Announcer::SaidBy Announcer::say(const QString& message) {
    // The name carries the message; showing the notification is what a screen reader speaks.
    setAccessibleName(message);
    if (ownVoice() && ownVoice()(message)) return SaidBy::ownVoice;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    return SaidBy::screenReader;
}

}  // namespace windows
