// The layout's font names mapped to free, metric-compatible fonts, sized in pixels.
#pragma once

#include <QFont>
#include <QString>

#include <string>

#include "midend/settings.h"

namespace windows {

// Layout fonts are given in points at 96 dpi. The font gets the matching pixel size
// (points × 96 / 72, rounded) so every layout holds whatever the screen's dpi is.
QFont layoutFont(const QString& family, double points, bool bold = false, bool italic = false);

// The installed family that stands in for a layout family: under a font choice (reading,
// dyslexia), its face for every family.
QString substituteFamily(const QString& family);

// The faces for the whole run, chosen before the first window is built.
void chooseFonts(midend::FontChoice choice, const std::string& language);
// The chosen face, or empty for the layout's own faces.
const QString& chosenFamily();

// Under a font choice, a caption too wide or too tall for its element in that face is given a
// smaller size of it there, never clipped; the layout's own faces keep the layout's sizes.
void fitCaption(QWidget& element, const QString& caption);

// Reads fontconfig's configuration (its many files, a few milliseconds) on a thread of its own,
// before the application object exists: that work no longer waits for the window system to be
// set up, and Qt finds it done. Call it first thing; lookUpFontsAhead() goes on from it.
void readFontConfigurationAhead();

// Reads the machine's fonts (fontconfig's list, into Qt's font database) on a thread of its own
// while the first window is built: the first text measured or drawn would otherwise wait for it.
// The program waits for it before it ends.
void lookUpFontsAhead();

}  // namespace windows
