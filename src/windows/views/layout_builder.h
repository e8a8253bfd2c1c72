// Builds a window's widgets from its layout table and finds them again by element name.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <string_view>

#include "midend/layout.h"

namespace windows {

// The layout tables are the midend's; the windows are built from them.
using midend::Align;
using midend::Colour;
using midend::Element;
using midend::FontSpec;
using midend::Kind;
using midend::WindowLayout;
using midend::aboutLayout;
using midend::effectiveFont;
using midend::mainLayout;
using midend::resultsLayout;

// Makes the widget of an element the builder does not know itself (the city map).
using WidgetFactory = std::function<QWidget*(const Element&, QWidget* parent)>;

// Sets the window's title, fixed client size, frame, colours and font, then creates one child
// widget per element (objectName = element name) with its place, font, colours, caption,
// visibility, focus policy and accessible name, and chains the tab stops by tab position. The
// title, captions and accessible names are shown in the player's language.
void buildWindow(QWidget& window, const WindowLayout& layout, const WidgetFactory& custom = {});

// Gives each picture of the table that names a drawing (assets/pictures/<drawing>.svg) its
// drawing; a window that draws one of its own (the About window's logo) does so itself.
void showDrawings(QWidget& window, const WindowLayout& layout);

// The widget of a layout name, or nullptr: for names read from the layout tables or the day's
// results. The code finds its widgets by typed id (widget_lookup.h).
template <class W = QWidget>
W* element(const QWidget& window, std::string_view name) {
    return window.findChild<W*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

// Gives an element a new caption: its text and accessible name, with the model's carriage
// returns as line breaks. The same caption again changes nothing and sends no event.
void setCaption(QWidget& widget, const QString& caption);
// From now on the widget's accessible name is set by its window, not by its caption.
void keepAccessibleName(QWidget& widget);

QColor resolve(const Colour& colour, const QColor& platformDefault);

}  // namespace windows
