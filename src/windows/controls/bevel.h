// Small drawing helpers for our 3D controls: outlines, bevels and the dotted focus rectangle.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

namespace windows {

// A one-pixel outline just inside r.
void drawOutline(QPainter& p, const QRect& r, const QColor& colour);
// `width` pixels of `topLeft` along the top and left edges of r and `bottomRight` along the others.
void drawBevel(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight, int width);
// A rectangle of alternate dots, the classic keyboard-focus mark.
void drawFocusRect(QPainter& p, const QRect& r, const QColor& colour);

}  // namespace windows
