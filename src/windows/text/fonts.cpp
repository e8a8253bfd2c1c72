// Font substitution, by the midend's table of free faces (layout.h). Comic Neue has no Cyrillic:
// the player's catalogue names the face for Comic Sans MS, so a language written in Cyrillic
// takes one that has it, and every other keeps Comic Neue.
#include "windows/text/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>

#include <dlfcn.h>

#include <future>

#include "midend/layout.h"

namespace windows {

QString substituteFamily(const QString& family) {
    //: The installed face that draws what the layout sets in Comic Sans MS (the main window's
    //: buttons, the car's message, the About text, the results' title). Keep Comic Neue if it has
    //: your letters; else a free face that has them, from a Debian package the game depends on:
    //: "PT Sans" for Cyrillic. caption_tests checks that every letter is in it and every caption fits.
    if (family == u"Comic Sans MS") return QCoreApplication::translate("Fonts", "Comic Neue");
    const QByteArray name = family.toUtf8();
    const std::string_view face = midend::freeFaceFor({name.data(), std::size_t(name.size())}).face;
    return QString::fromUtf8(face.data(), qsizetype(face.size()));
}

QFont layoutFont(const QString& family, double points, bool bold, bool italic) {
    QFont font(substituteFamily(family));
    font.setPixelSize(midend::fontPixels(points));
    font.setBold(bold);
    font.setItalic(italic);
    // Fall back to the general family if the free font is missing, rather than to any font.
    const QByteArray name = family.toUtf8();
    switch (midend::freeFaceFor({name.data(), std::size_t(name.size())}).generic) {
    case midend::GenericFamily::monospace: font.setStyleHint(QFont::TypeWriter); break;
    case midend::GenericFamily::serif: font.setStyleHint(QFont::Serif); break;
    case midend::GenericFamily::sansSerif:
    case midend::GenericFamily::cursive: font.setStyleHint(QFont::SansSerif); break;
    }
    return font;
}

namespace {

// fontconfig's set-up, under way or done (see readFontConfigurationAhead).
std::future<void>& configurationRead() {
    static std::future<void> reading;
    return reading;
}

}  // namespace

void readFontConfigurationAhead() {
    std::future<void>& reading = configurationRead();
    if (reading.valid()) return;
    // fontconfig is called where Qt has loaded it, never loaded nor linked here: Qt decides whether
    // it is used at all.
    // FcInit reads the configuration once per process; Qt's own call later finds it read.
    reading = std::async(std::launch::async, [] {
        void* library = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_LOCAL | RTLD_NOLOAD);
        if (!library) return;
        if (const auto init = reinterpret_cast<int (*)()>(dlsym(library, "FcInit"))) init();
        // Never closed: the configuration it holds is Qt's from now on.
    });
}

void lookUpFontsAhead() {
    static std::future<void> lookup;
    if (lookup.valid()) return;
    // The faces themselves are looked up where they are drawn: a second thread looking them up
    // here only held the others up at the font database's lock (measured). The list waits for
    // fontconfig's configuration if that is being read: two threads would each read it whole.
    lookup = std::async(std::launch::async, [] {
        if (configurationRead().valid()) configurationRead().wait();
        QFontDatabase::families();
    });
    // Qt's fonts go with the application: the thread must be done by then.
    qAddPostRoutine([] { lookup.wait(); });
}

}  // namespace windows
