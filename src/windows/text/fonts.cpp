// Font substitution, by the midend's table of free faces (layout.h). Comic Neue has no Cyrillic:
// the player's catalogue names the face for Comic Sans MS, so a language written in Cyrillic
// takes one that has it, and every other keeps Comic Neue.
#include "windows/text/fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QWidget>

#include <dlfcn.h>

#include <future>

#include "midend/layout.h"
#include "windows/controls/group_frame.h"
#include "windows/controls/three_d_button.h"
#include "windows/controls/three_d_panel.h"

namespace windows {

namespace {

QString& chosen() {
    static QString family;
    return family;
}

constexpr char layoutPixelsProperty[] = "crustopolisLayoutPixels";

// The room an element gives its caption, and how it is set there.
std::pair<QRect, int> captionRoom(const QWidget& w) {
    if (auto* label = qobject_cast<const QLabel*>(&w))
        return {label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap};
    if (auto* button = qobject_cast<const ThreeDButton*>(&w)) return {button->captionArea(), Qt::AlignCenter | Qt::TextShowMnemonic};
    if (auto* button = qobject_cast<const QPushButton*>(&w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents = w.style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return {QRect(contents.left(), 0, contents.width(), w.height()), Qt::AlignCenter | Qt::TextShowMnemonic};
    }
    if (auto* frame = qobject_cast<const GroupFrame*>(&w)) return {frame->captionArea(), Qt::AlignLeft | Qt::AlignTop};
    if (auto* panel = qobject_cast<const ThreeDPanel*>(&w)) return {panel->captionArea(), Qt::AlignCenter | Qt::TextWordWrap};
    return {w.rect(), Qt::AlignCenter | Qt::TextShowMnemonic};
}

bool fits(const QWidget& w, const QFont& font, const QRect& area, int flags, const QString& caption) {
    const QFontMetrics metrics(font);
    const QRect needed = metrics.boundingRect(area, flags, caption);
    const int lines = (needed.height() + metrics.leading()) / metrics.lineSpacing();
    const int room = std::max(1, (area.height() + metrics.leading()) / metrics.lineSpacing());
    if (needed.width() > area.width() || lines > room) return false;
    // The letters themselves (not the lines' boxes, which may be taller than a one-line label)
    // stay inside the element.
    const QRect ink = metrics.tightBoundingRect(QString(caption).replace(u'\n', u' '));
    if (needed.top() + metrics.ascent() + ink.top() < 0 || needed.bottom() - metrics.descent() + ink.bottom() > w.height())
        return false;
    // A frame's caption stays clear of the elements inside the frame.
    if (qobject_cast<const GroupFrame*>(&w)) {
        const int inkBottom = needed.bottom() - metrics.descent() + ink.bottom();
        for (const QObject* child : w.children())
            if (const auto* inside = qobject_cast<const QWidget*>(child);
                inside && !inside->isHidden() && inside->geometry().top() <= inkBottom &&
                inside->geometry().intersects(QRect(needed.left(), needed.top(), needed.width(), inkBottom - needed.top() + 1)))
                return false;
    }
    // Nor may an element stacked above it, with a background of its own, cover the letters.
    if (!w.parentWidget()) return true;
    const QRect drawn(w.mapToParent(needed.topLeft()), needed.size());
    const QObjectList& siblings = w.parentWidget()->children();
    for (qsizetype i = siblings.indexOf(&w) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(siblings[i]);
        if (!above || above->isHidden() || !above->geometry().intersects(drawn)) continue;
        if (qobject_cast<const QLabel*>(above) && !above->autoFillBackground()) continue;
        return false;
    }
    return true;
}

}  // namespace

void chooseFonts(midend::FontChoice choice, const std::string& language) {
    const std::string_view face = midend::chosenFace(choice, language);
    chosen() = QString::fromUtf8(face.data(), qsizetype(face.size()));
}

const QString& chosenFamily() { return chosen(); }

void fitCaption(QWidget& w, const QString& caption) {
    if (chosen().isEmpty() || caption.isEmpty()) return;
    QFont font = w.font();
    QVariant layoutPixels = w.property(layoutPixelsProperty);
    if (!layoutPixels.isValid()) {
        layoutPixels = font.pixelSize();
        w.setProperty(layoutPixelsProperty, layoutPixels);
    }
    const int largest = layoutPixels.toInt();
    if (largest <= 0) return;
    const auto [area, flags] = captionRoom(w);
    // Sizes step down a pixel at a time, to 6 px at the least.
    int pixels = largest;
    font.setPixelSize(pixels);
    while (pixels > 6 && !fits(w, font, area, flags, caption)) font.setPixelSize(--pixels);
    if (w.font().pixelSize() != pixels) w.setFont(font);
}

QString substituteFamily(const QString& family) {
    if (!chosen().isEmpty()) return chosen();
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
