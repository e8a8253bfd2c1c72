// Bevel drawing with filled rectangles only, so every pixel lands exactly where expected.
#include "windows/controls/bevel.h"

namespace windows {

// Draws edges one pixel thick that stay inside the given rectangle, relying on QRect's right() and
// bottom() being the last pixels within it. The functions share no state and leave the painter's
// pen and brush alone.
void drawOutline(QPainter& p, const QRect& r, const QColor& colour) {
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
}

void drawBevel(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight, int width) {
    for (int i = 0; i < width; ++i) {
        const QRect e = r.adjusted(i, i, -i, -i);
        // Stops once the rings have used up the rectangle: 5 pixels wide leaves 3, then 1, then
        // nothing.
        if (e.width() <= 0 || e.height() <= 0) break;
        p.fillRect(QRect(e.left(), e.bottom(), e.width(), 1), bottomRight);
        p.fillRect(QRect(e.right(), e.top(), 1, e.height()), bottomRight);
        // One pixel short, so the top right and bottom left corners keep bottomRight.
        p.fillRect(QRect(e.left(), e.top(), e.width() - 1, 1), topLeft);
        p.fillRect(QRect(e.left(), e.top(), 1, e.height() - 1), topLeft);
    }
}

void drawFocusRect(QPainter& p, const QRect& r, const QColor& colour) {
    if (r.isEmpty()) return;
    auto dot = [&](int x, int y) {
        // Parity counts from r's own corner, so the pattern doesn't depend on where r lies.
        if (((x - r.left()) + (y - r.top())) % 2 == 0) p.fillRect(QRect(x, y, 1, 1), colour);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        dot(x, r.bottom());
    }
    // Leaves out both corner rows, which the first loop has drawn.
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        dot(r.right(), y);
    }
}

}  // namespace windows
