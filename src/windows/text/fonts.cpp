// Font substitution: Arial, Times New Roman, Courier New and MS Sans Serif become the Liberation
// families, Comic Sans MS becomes Comic Neue; all have the same or very close metrics. Comic Neue
// has no Cyrillic: the player's catalogue names the face for Comic Sans MS, so a language written
// in Cyrillic takes one that has it, and every other keeps Comic Neue.
#include "windows/text/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>

#include <cmath>
#include <future>

namespace windows {

QString substituteFamily(const QString& family) {
    if (family == u"Arial" || family == u"MS Sans Serif") return QStringLiteral("Liberation Sans");
    if (family == u"Times New Roman") return QStringLiteral("Liberation Serif");
    if (family == u"Courier New") return QStringLiteral("Liberation Mono");
    //: The installed face that draws what the layout sets in Comic Sans MS (the main window's
    //: buttons, the car's message, the About text, the results' title). Keep Comic Neue if it has
    //: your letters; else a free face that has them, from a Debian package the game depends on:
    //: "PT Sans" for Cyrillic. caption_tests checks that every letter is in it and every caption fits.
    if (family == u"Comic Sans MS") return QCoreApplication::translate("Fonts", "Comic Neue");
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

void lookUpFontsAhead() {
    static std::future<void> lookup;
    if (lookup.valid()) return;
    // The faces themselves are looked up where they are drawn: a second thread looking them up
    // here only held the others up at the font database's lock (measured).
    lookup = std::async(std::launch::async, [] { QFontDatabase::families(); });
    // Qt's fonts go with the application: the thread must be done by then.
    qAddPostRoutine([] { lookup.wait(); });
}

}  // namespace windows
