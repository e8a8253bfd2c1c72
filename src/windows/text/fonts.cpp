// Font substitution: Arial, Times New Roman, Courier New and MS Sans Serif become the Liberation
// families, Comic Sans MS becomes Comic Neue; all have the same or very close metrics.
#include "windows/text/fonts.h"

#include <cmath>

namespace windows {

QString substituteFamily(const QString& family) {
    if (family == u"Arial" || family == u"MS Sans Serif") return QStringLiteral("Liberation Sans");
    if (family == u"Times New Roman") return QStringLiteral("Liberation Serif");
    if (family == u"Courier New") return QStringLiteral("Liberation Mono");
    if (family == u"Comic Sans MS") return QStringLiteral("Comic Neue");
    return family;
}

QFont layoutFont(const QString& family, double points, bool bold, bool italic) {
    QFont font(substituteFamily(family));
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    // Fall back to the general family if the free font is missing, rather than to any font.
    font.setStyleHint(family == u"Courier New" ? QFont::TypeWriter
                      : family == u"Times New Roman" ? QFont::Serif
                                                     : QFont::SansSerif);
    return font;
}

}  // namespace windows
