// Finds a window's widgets by typed id. The layout's names stay behind the name tables; a
// widget that is missing or of another class is a fault of the program, and stops it.
#pragma once

#include <QWidget>

#include <concepts>
#include <string_view>

#include "day/elements.h"
#include "day/names.h"
#include "midend/widget_id.h"

namespace windows {

using midend::WidgetId;
using midend::layoutName;

// The day's name tables name the layouts' widgets too.
inline std::string_view layoutName(day::El e) { return day::elementName(e); }
inline std::string_view layoutName(day::Button b) { return day::buttonName(b); }
inline std::string_view layoutName(day::Spinner s) { return day::spinnerName(s); }

// An id with a layout name: WidgetId, day::El, day::Button or day::Spinner.
template <class Id>
concept WidgetKey = requires(Id id) {
    { layoutName(id) } -> std::same_as<std::string_view>;
};

namespace detail {
// The window's widget of that layout name, which is a `type`; otherwise stops the program.
QWidget& findWidget(const QWidget& window, std::string_view name, const QMetaObject& type);
}  // namespace detail

// The window's widget with this id, as a W.
template <class W = QWidget, WidgetKey Id>
W& widget(const QWidget& window, Id id) {
    return static_cast<W&>(detail::findWidget(window, layoutName(id), W::staticMetaObject));
}

}  // namespace windows
