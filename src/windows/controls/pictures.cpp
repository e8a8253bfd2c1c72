// Registration of the pictures resource (Q_INIT_RESOURCE must be used outside any namespace).
#include "windows/controls/pictures.h"

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QtCore/qglobal.h>

static void initPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace windows {

void loadPictures() {
    static const bool loaded = (initPictureResources(), true);
    (void)loaded;
}

QByteArray pictures::logoWithTagline(const QString& tagline) {
    loadPictures();
    QFile file(logo);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray svg = file.readAll();
    // The line as the drawing has it: 12 px bold, centred on a drawing 180 px wide.
    const QByteArray english = "font-size=\"12\" font-weight=\"bold\" fill=\"#ffffff\">software for bright kids<";
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    const qreal room = 172, width = QFontMetricsF(font).horizontalAdvance(tagline);
    const QByteArray size = width > room ? QByteArray::number(12 * room / width, 'f', 2) : QByteArray("12");
    svg.replace(english, "font-size=\"" + size + "\" font-weight=\"bold\" fill=\"#ffffff\">" +
                             tagline.toHtmlEscaped().toUtf8() + "<");
    return svg;
}

}  // namespace windows
