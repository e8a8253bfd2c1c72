// Turns layout rows into widgets. Every element gets its font and colours explicitly, so nothing
// depends on what the desktop's style would pass down.
#include "windows/views/layout_builder.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <vector>

#include "windows/text/captions.h"
#include "windows/text/fonts.h"
#include "windows/controls/group_frame.h"
#include "windows/desktop/own_title_bar.h"
#include "windows/controls/order_list.h"
#include "windows/controls/picture.h"
#include "windows/desktop/centring.h"
#include "windows/controls/push_button.h"
#include "windows/controls/solid_shape.h"
#include "windows/controls/spin_button.h"
#include "windows/controls/three_d_button.h"
#include "windows/controls/three_d_panel.h"

namespace windows {

namespace {

QString text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// An accessible name given by the layout stays; others follow the caption.
constexpr char fixedNameProperty[] = "crustopolisFixedAccessibleName";
constexpr char captionProperty[] = "crustopolisCaption";

QFont fontOf(const FontSpec& f) { return layoutFont(text(f.family), f.points, f.bold, f.italic); }

Qt::Alignment horizontal(Align a) {
    switch (a) {
    case Align::centre: return Qt::AlignHCenter;
    case Align::right: return Qt::AlignRight;
    case Align::left: break;
    }
    return Qt::AlignLeft;
}

QColor systemColour(QPalette::ColorRole role) { return QApplication::palette().color(role); }

void setColours(QWidget& w, const Element& e, QPalette::ColorRole textRole, QPalette::ColorRole backRole) {
    QPalette pal = w.palette();
    if (!e.text.isPlatform()) pal.setColor(textRole, resolve(e.text, {}));
    if (!e.back.isPlatform()) pal.setColor(backRole, resolve(e.back, {}));
    w.setPalette(pal);
}

// Whether a label's background would cover only its container's like-coloured background and
// other labels: then it need not be painted. Painted, it would cover the neighbour it overlaps by
// a pixel (the results' value labels start one pixel inside their descriptions), and at 1.5 or
// 2 times scale that pixel cuts off the neighbour's last letter. Over a line, shape or picture
// it is still painted, so the stacking stays as laid out.
bool onlyOverLikeLabels(const Element& e, const QWidget& container) {
    if (e.back.isPlatform() || !container.autoFillBackground() ||
        resolve(e.back, {}) != container.palette().color(QPalette::Window))
        return false;
    const QRect area(e.left, e.top, e.width, e.height);
    for (const QWidget* below : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<const QLabel*>(below) && below->geometry().intersects(area)) return false;
    return true;
}

QWidget* makeLabel(const Element& e, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(horizontal(e.align) | Qt::AlignTop);
    label->setIndent(0);
    label->setMargin(0);
    if (e.sunken) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    QPalette pal = label->palette();
    // Label text without a colour of its own is in the system button-text colour.
    pal.setColor(QPalette::WindowText, resolve(e.text, systemColour(QPalette::ButtonText)));
    if (!e.back.isPlatform()) pal.setColor(QPalette::Window, resolve(e.back, {}));
    label->setPalette(pal);
    label->setAutoFillBackground(!e.back.isPlatform() && !onlyOverLikeLabels(e, *parent));
    return label;
}

QWidget* makeWidget(const Element& e, QWidget* parent, const WidgetFactory& custom) {
    switch (e.kind) {
    case Kind::frame: {
        auto* frame = new GroupFrame(parent);
        setColours(*frame, e, QPalette::WindowText, QPalette::Window);
        return frame;
    }
    case Kind::label: return makeLabel(e, parent);
    case Kind::list: {
        auto* list = new OrderList(parent);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return list;
    }
    case Kind::picture: return new Picture(parent);
    case Kind::line: return new SolidShape(resolve(e.text, systemColour(QPalette::WindowText)), std::nullopt, parent);
    case Kind::shape:
        return new SolidShape(resolve(e.back, systemColour(QPalette::Window)),
                              resolve(e.text, systemColour(QPalette::WindowText)), parent);
    case Kind::pushButton: {
        auto* button = new PushButton(parent);
        setColours(*button, e, QPalette::ButtonText, QPalette::Button);
        return button;
    }
    case Kind::threeDButton: {
        auto* button = new ThreeDButton(parent);
        setColours(*button, e, QPalette::ButtonText, QPalette::Button);
        return button;
    }
    case Kind::threeDPanel: {
        auto* panel = new ThreeDPanel(parent);
        setColours(*panel, e, QPalette::WindowText, QPalette::Window);
        panel->setAlignment(horizontal(e.align) | Qt::AlignVCenter);
        return panel;
    }
    case Kind::spinButton: {
        auto* spin = new SpinButton(parent);
        spin->setColours(resolve(e.text, systemColour(QPalette::ButtonText)),
                         resolve(e.back, systemColour(QPalette::Button)));
        return spin;
    }
    case Kind::map:
        if (custom) return custom(e, parent);
        return new QWidget(parent);
    }
    return new QWidget(parent);
}

Qt::FocusPolicy focusPolicy(const Element& e) {
    if (e.tabStop) return Qt::StrongFocus;
    // Buttons out of the Tab chain still take the focus when clicked or told to.
    if (e.kind == Kind::pushButton || e.kind == Kind::threeDButton) return Qt::ClickFocus;
    return Qt::NoFocus;
}

}  // namespace

QColor resolve(const Colour& colour, const QColor& platformDefault) {
    switch (colour.source) {
    case Colour::Source::rgb: return QColor::fromRgb(colour.value);
    case Colour::Source::windowText: return systemColour(QPalette::WindowText);
    case Colour::Source::platform: break;
    }
    return platformDefault;
}

void keepAccessibleName(QWidget& widget) { widget.setProperty(fixedNameProperty, true); }

void setCaption(QWidget& widget, const QString& caption) {
    // Captions are set on every sync; an unchanged one must not wake a screen reader.
    const QVariant last = widget.property(captionProperty);
    if (last.isValid() && last.toString() == caption) return;
    widget.setProperty(captionProperty, caption);
    QString shown = caption;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (auto* label = qobject_cast<QLabel*>(&widget))
        label->setText(shown);
    else if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        button->setText(shown);
    else if (auto* frame = qobject_cast<GroupFrame*>(&widget))
        frame->setTitle(shown);
    else if (auto* panel = qobject_cast<ThreeDPanel*>(&widget))
        panel->setText(shown);
    fitCaption(widget, shown);
    if (!widget.property(fixedNameProperty).toBool()) {
        QString name = shown;
        name.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'));
        widget.setAccessibleName(name.replace(QLatin1Char('\x01'), QLatin1Char('&')).simplified());
    }
}

void buildWindow(QWidget& window, const WindowLayout& layout, const WidgetFactory& custom) {
    window.setObjectName(text(layout.name));
    window.setWindowTitle(translated(layout.name, layout.title));
    setFixedWindowFrame(window, layout.width, layout.height);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, resolve(layout.back, pal.color(QPalette::Window)));
    window.setPalette(pal);
    window.setAutoFillBackground(true);
    window.setFont(fontOf(layout.font));

    std::vector<std::pair<int, QWidget*>> tabStops;
    for (const Element& e : layout.elements) {
        QWidget* parent = e.parent.empty() ? &window : element(window, e.parent);
        Q_ASSERT(parent);
        QWidget* w = makeWidget(e, parent, custom);
        w->setObjectName(text(e.name));
        w->setGeometry(e.left, e.top, e.width, e.height);
        w->setFont(fontOf(effectiveFont(layout, e)));
        w->setFocusPolicy(focusPolicy(e));
        if (!e.description.empty()) {
            w->setAccessibleName(translated(layout.name, e.description));
            w->setProperty(fixedNameProperty, true);
        }
        if (!e.caption.empty()) setCaption(*w, translated(layout.name, e.caption));
        w->setVisible(e.visible);
        if (e.tabStop) tabStops.emplace_back(e.tabIndex, w);
    }
    // A caption in a chosen face is fitted again once the elements stacked above it are there.
    if (!chosenFamily().isEmpty())
        for (QWidget* w : window.findChildren<QWidget*>())
            if (const QVariant caption = w->property(captionProperty); caption.isValid())
                fitCaption(*w, QString(caption.toString()).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    std::ranges::sort(tabStops, {}, &std::pair<int, QWidget*>::first);
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    addOwnTitleBar(window);
}

void showDrawings(QWidget& window, const WindowLayout& layout) {
    for (const Element& e : layout.elements)
        if (e.kind == Kind::picture && !e.drawing.empty())
            element<Picture>(window, e.name)->setDrawing(QStringLiteral(":/pictures/%1.svg").arg(QString::fromUtf8(e.drawing.data(), qsizetype(e.drawing.size()))));
}

}  // namespace windows
