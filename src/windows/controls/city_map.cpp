// The city map: the draw list painted, mouse presses and the cursor's keys passed on.
#include "windows/controls/city_map.h"

#include "windows/text/captions.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "windows/access/accessibility.h"
#include "windows/controls/car_pictures.h"
#include "day/day.h"
#include "day/order_board.h"
#include "day/speech.h"
#include "midend/map_cursor.h"
#include "windows/text/fonts.h"

namespace windows {
namespace {

QRect toQRect(const day::Rect& r) { return {r.left, r.top, r.width, r.height}; }
QColor toQColor(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

}  // namespace

CityMap::CityMap(QWidget* parent) : QWidget(parent) {
    installAccessibility();  // before anything asks for the map's accessible interface
    //: Screen reader: the map's name; the help calls it the map too.
    setAccessibleName(MainWindowText::tr("City map"));
    setFixedSize(day::MapSize, day::MapSize);
    // The map's own font (the main window's), used by the digits and the axis numbers.
    const auto font = [](const midend::FontSpec& f) {
        return layoutFont(QString::fromUtf8(f.family.data(), qsizetype(f.family.size())), f.points, f.bold, f.italic);
    };
    mapFont_ = font(midend::mapFont);
    markerFont_ = font(midend::markerFont);
    setFont(mapFont_);
    drawing_ = midend::drawEmptyMap();
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CityMap::~CityMap() {
    for (QAccessible::Id id : blockIds_)
        if (id) QAccessible::deleteAccessibleInterface(id);
}

void CityMap::sync(const day::Day& day, midend::DrawList drawing, day::Block cursor) {
    day_ = &day;
    const bool moved = cursor != cursor_;
    cursor_ = cursor;
    if (drawing != drawing_) {
        drawing_ = std::move(drawing);
        update();
    }
    if (moved) announceCursor();
}

void CityMap::pressBlock(day::Block b) {
    const midend::MapPoint centre = midend::blockCentre(b);
    emit pressed(centre.x, centre.y);
}

QString CityMap::describe(day::Block b) const {
    if (!day_) return translated(day::blockName(b));
    return translated(day::describeBlock(*day_, b));
}

QAccessibleInterface* CityMap::blockAccessible(day::Block b) {
    QAccessible::Id& id = blockIds_[(b.x - 1) * day::GridSize + (b.y - 1)];
    if (!id) id = QAccessible::registerAccessibleInterface(makeBlockAccessible(*this, b));
    return QAccessible::accessibleInterface(id);
}

// The block is the map's focused child: a screen reader reads it as the focus moves.
void CityMap::announceCursor() {
    if (!hasFocus() || !QAccessible::isActive() || cursor_.x < 1) return;
    QAccessibleEvent focus(blockAccessible(cursor_), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void CityMap::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left: emit cursorMoved(-1, 0); break;
    case Qt::Key_Right: emit cursorMoved(1, 0); break;
    case Qt::Key_Up: emit cursorMoved(0, 1); break;
    case Qt::Key_Down: emit cursorMoved(0, -1); break;
    case Qt::Key_Home: emit cursorHome(); break;
    case Qt::Key_N: emit cursorToNextOrder(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat() && cursor_.x >= 1) pressBlock(cursor_);
        break;
    default: QWidget::keyPressEvent(event); break;
    }
}

void CityMap::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Qt reports the map's own focus after this handler; the block under the cursor follows it,
    // so a screen reader ends on the block.
    QMetaObject::invokeMethod(this, [this] { announceCursor(); }, Qt::QueuedConnection);
}

// The draw list, back to front. Texts centre on their rectangle by the font's own metrics, in
// whole pixels; right-aligned ones end at its right edge.
void CityMap::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Stretched pixel for pixel: no smoothing, so the small bitmap stays crisp when scaled.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const midend::DrawItem& item : drawing_) {
        if (const auto* fill = std::get_if<midend::Fill>(&item)) {
            p.fillRect(toQRect(fill->rect), toQColor(fill->rgb));
        } else if (const auto* text = std::get_if<midend::Text>(&item)) {
            p.setFont(text->font.points == midend::markerFont.points ? markerFont_ : mapFont_);
            p.setPen(toQColor(text->rgb));
            const QRect r = toQRect(text->rect);
            const QString words = QString::fromStdString(text->text);
            if (text->fit == midend::Text::Fit::point) {
                const QFontMetrics fm(p.font());
                const QPoint middle(r.left() + r.width() / 2, r.top() + r.height() / 2);
                p.drawText(QPoint(middle.x() - fm.horizontalAdvance(words) / 2, middle.y() - fm.height() / 2 + fm.ascent()), words);
            } else if (text->align == midend::Align::right) {
                p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, words);
            } else {
                p.drawText(r, Qt::AlignCenter, words);
            }
        } else if (const auto* car = std::get_if<midend::CarImage>(&item)) {
            p.drawImage(toQRect(car->rect), carPicture(car->picture));
        }
    }
}

void CityMap::mousePressEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    emit pressed(static_cast<int>(std::floor(pos.x())), static_cast<int>(std::floor(pos.y())));
}

}  // namespace windows
