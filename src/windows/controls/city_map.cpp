// The city map's painting, mouse presses and keyboard cursor.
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
#include "windows/text/fonts.h"

namespace windows {
namespace {

const QColor OrderFill(0x00, 0x00, 0xC0);
const QColor OrderDigit(0xFF, 0xFF, 0x00);
const QColor MarkerText(0x00, 0xFF, 0xFF);

QRect toQRect(const day::Rect& r) { return {r.left, r.top, r.width, r.height}; }

// An axis number: a white 17 x 17 label with black text.
void paintAxisLabel(QPainter& p, int i, Qt::Alignment align) {
    const QRect r = toQRect(day::axisLabelRect(i));
    p.fillRect(r, Qt::white);
    p.setPen(Qt::black);
    p.drawText(r, align, QString::number(day::axisLabelNumber(i)));
}

}  // namespace

CityMap::CityMap(QWidget* parent) : QWidget(parent) {
    installAccessibility();  // before anything asks for the map's accessible interface
    //: Screen reader: the map's name; the help calls it the map too.
    setAccessibleName(MainWindowText::tr("City map"));
    setFixedSize(day::MapSize, day::MapSize);
    // The map's own font (the main window's), used by the digits and the axis numbers.
    setFont(layoutFont("Arial", 9, true, false));
    markerFont_ = layoutFont("Arial", 12, true, false);
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CityMap::~CityMap() {
    for (QAccessible::Id id : blockIds_)
        if (id) QAccessible::deleteAccessibleInterface(id);
}

void CityMap::sync(const day::Day& day) {
    cells_.clear();
    cells_.reserve(day.orders().size());
    for (const day::Order& order : day.orders())
        cells_.push_back({order.block, order.pizzas, day.blankCovers(order.block)});
    marks_ = day.marks();
    day_ = &day;
    if (marks_.home != home_) {
        home_ = marks_.home;
        moveCursor(home_);
    }
    update();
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

void CityMap::showTarget(std::optional<day::Block> b) {
    if (target_ == b) return;
    target_ = b;
    update();
}

bool CityMap::jumpToNextOrder() {
    std::vector<day::Block> orders;
    for (const OrderCell& cell : cells_)
        if (cell.count > 0) orders.push_back(cell.block);
    if (orders.empty()) return false;
    midend::MapCursor next = cursor_;
    next.jumpToNextOrder(orders);
    moveCursor(next.block());
    update();  // the outline may show the cursor while another control has the focus
    return true;
}

void CityMap::moveCursor(day::Block b) {
    const bool moved = b != cursor_.block();
    cursor_.moveTo(b);
    if (!hasFocus()) return;
    update();
    if (moved && QAccessible::isActive()) {
        // The block is the map's focused child: a screen reader reads it as the focus moves.
        QAccessibleEvent focus(blockAccessible(b), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void CityMap::keyPressEvent(QKeyEvent* event) {
    midend::MapCursor next = cursor_;
    switch (event->key()) {
    case Qt::Key_Left: next.moveBy(-1, 0); break;
    case Qt::Key_Right: next.moveBy(1, 0); break;
    case Qt::Key_Up: next.moveBy(0, 1); break;
    case Qt::Key_Down: next.moveBy(0, -1); break;
    case Qt::Key_Home: next.moveTo(home_); break;
    case Qt::Key_N: jumpToNextOrder(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat()) pressBlock(cursor_.block());
        return;
    default: QWidget::keyPressEvent(event); return;
    }
    moveCursor(next.block());
}

void CityMap::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // Qt reports the map's own focus after this handler; the block under the cursor follows it,
    // so a screen reader ends on the block.
    QMetaObject::invokeMethod(this, [this] {
        if (!hasFocus() || !QAccessible::isActive()) return;
        QAccessibleEvent focus(blockAccessible(cursor_.block()), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }, Qt::QueuedConnection);
}

void CityMap::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// A two-tone block outline: white just inside the block's edge lines, black over them and one
// pixel beyond, so it shows on white blocks, dark blue order cells and the black shop marker.
void CityMap::paintOutline(QPainter& p, day::Block b) const {
    const QRect block = toQRect(day::blockRect(b));
    const auto ring = [&p](const QRect& r, const QColor& c) {
        p.fillRect(r.left(), r.top(), r.width(), 2, c);
        p.fillRect(r.left(), r.bottom() - 1, r.width(), 2, c);
        p.fillRect(r.left(), r.top(), 2, r.height(), c);
        p.fillRect(r.right() - 1, r.top(), 2, r.height(), c);
    };
    ring(block.adjusted(-1, -1, 1, 1), Qt::black);
    ring(block.adjusted(1, 1, -1, -1), Qt::white);
}

void CityMap::paintOrderCell(QPainter& p, const QFontMetrics& fm, const OrderCell& cell) const {
    const day::Block b = cell.block;
    p.fillRect(toQRect(day::blockRect(b)), OrderFill);
    if (cell.count == 0) return;  // single-digit text is empty for zero
    const QString digit = QString::number(cell.count);
    const int left = (day::gridX(b.x - 1) + day::gridX(b.x)) / 2 - fm.horizontalAdvance(digit) / 2;
    const int top = (day::gridY(b.y) + day::gridY(b.y - 1)) / 2 - fm.height() / 2;
    p.setPen(OrderDigit);
    p.drawText(QPoint(left, top + fm.ascent()), digit);
}

void CityMap::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.fillRect(rect(), Qt::white);

    const QFontMetrics fm(font());
    for (const OrderCell& cell : cells_) paintOrderCell(p, fm, cell);

    for (int i = 0; i < 20; ++i) paintAxisLabel(p, i, Qt::AlignCenter);

    // The blank cover hides order cells under it, but never an open order: those show through.
    const QRect blank = toQRect(marks_.blankRect());
    p.fillRect(blank, Qt::white);
    for (const OrderCell& cell : cells_)
        if (!cell.coverable && toQRect(day::blockRect(cell.block)).intersects(blank)) paintOrderCell(p, fm, cell);

    const QRect home = toQRect(marks_.homeRect());
    p.fillRect(home, Qt::black);
    p.setFont(markerFont_);
    p.setPen(MarkerText);
    p.drawText(home, Qt::AlignCenter, QStringLiteral("X"));
    p.setFont(font());

    // Grid lines, end points included, over the marker and the cover.
    for (int k = 0; k <= 20; ++k) {
        p.fillRect(day::gridX(k), day::gridY(20), 1, day::gridY(0) - day::gridY(20) + 1, Qt::black);
        p.fillRect(day::gridX(0), day::gridY(k), day::gridX(20) - day::gridX(0) + 1, 1, Qt::black);
    }

    if (marks_.carVisible && marks_.carPicture != day::CarPicture::none) {
        // Stretched pixel for pixel: no smoothing, so the small bitmap stays crisp when scaled.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.drawImage(toQRect(marks_.carRect()), carPicture(marks_.carPicture));
    }

    for (int i = 20; i < 40; ++i) paintAxisLabel(p, i, Qt::AlignRight | Qt::AlignVCenter);

    if (hasFocus()) paintOutline(p, cursor_.block());
    else if (target_) paintOutline(p, *target_);
}

void CityMap::mousePressEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    emit pressed(static_cast<int>(std::floor(pos.x())), static_cast<int>(std::floor(pos.y())));
}

}  // namespace windows
