// The program's own drawings, compiled into the windows library as Qt resources.
#pragma once

#include <QByteArray>
#include <QString>

class QSvgRenderer;

namespace windows {

// Registers the drawings; a static library's resources need this before the first use.
void loadPictures();

namespace pictures {
// The windows' drawings are named by their layout tables (layout_builder.h showDrawings).
inline const QString pizzaIcon = QStringLiteral(":/pictures/pizza_icon.svg");
inline const QString logo = QStringLiteral(":/pictures/logo.svg");

// The logo with its line under the maker's name in the player's language: the drawing's own
// "software for bright kids" replaced, and made smaller where a translation is wider than the
// drawing.
QByteArray logoWithTagline(const QString& tagline);
// The same, read into `drawing` (read once where the line fits); returns its SVG.
QByteArray loadLogoWithTagline(QSvgRenderer& drawing, const QString& tagline);
}  // namespace pictures

}  // namespace windows
