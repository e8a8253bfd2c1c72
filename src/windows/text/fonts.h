// The layout's font names mapped to free, metric-compatible fonts, sized in pixels.
#pragma once

#include <QFont>
#include <QString>

namespace windows {

// Layout fonts are given in points at 96 dpi. The font gets the matching pixel size
// (points × 96 / 72, rounded) so every layout holds whatever the screen's dpi is.
QFont layoutFont(const QString& family, double points, bool bold = false, bool italic = false);

// The installed family that stands in for a layout family.
QString substituteFamily(const QString& family);

}  // namespace windows
