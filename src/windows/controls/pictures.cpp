// Registration of the pictures resource (Q_INIT_RESOURCE must be used outside any namespace).
#include "windows/controls/pictures.h"

#include <QFile>
#include <QSvgRenderer>
#include <QtCore/qglobal.h>

static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace windows {

void loadPictures() {
    static const bool loaded = (initPictureResources(), true);
    (void)loaded;
}

QByteArray pictures::loadLogoWithTagline(QSvgRenderer& drawing, const QString& tagline) {
    loadPictures();
    QFile file(logo);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray original = file.readAll();
    // The line as the drawing has it: 12 px bold, centred on a drawing 180 px wide.
    const QByteArray english = "font-size=\"12\" font-weight=\"bold\" fill=\"#ffffff\">software for bright kids<";
    const auto withLine = [&](const QByteArray& size) {
        return QByteArray(original).replace(english, "font-size=\"" + size + "\" font-weight=\"bold\" fill=\"#ffffff\">" +
                                                         tagline.toHtmlEscaped().toUtf8() + "<");
    };
    QByteArray svg = withLine("12");
    drawing.load(svg);
    // Measured as the drawing renders it, in whatever font the machine gives for its family; only
    // a line too wide is drawn (and read) again.
    const qreal room = 172, width = drawing.boundsOnElement(QStringLiteral("tagline")).width();
    if (width > room) {
        svg = withLine(QByteArray::number(12 * room / width, 'f', 2));
        drawing.load(svg);
    }
    return svg;
}

QByteArray pictures::logoWithTagline(const QString& tagline) {
    QSvgRenderer drawing;
    return loadLogoWithTagline(drawing, tagline);
}

}  // namespace windows
