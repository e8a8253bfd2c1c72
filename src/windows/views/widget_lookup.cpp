// The checked lookup behind widget().
#include "windows/views/widget_lookup.h"

#include <QtGlobal>

namespace windows::detail {

QWidget& findWidget(const QWidget& window, std::string_view name, const QMetaObject& type) {
    const QString objectName = QString::fromUtf8(name.data(), qsizetype(name.size()));
    // An empty name would match any unnamed child.
    QWidget* w = name.empty() ? nullptr : window.findChild<QWidget*>(objectName);
    if (!w || !type.cast(w))
        qFatal("%s has no %s named \"%s\"", qUtf8Printable(window.objectName()), type.className(),
               qUtf8Printable(objectName));
    return *w;
}

}  // namespace windows::detail
