// What a screen reader calls the main window's figures, from the picture: each label with its
// caption ("Time 6:13"), the car's and the oven's messages as they stand.
#pragma once

#include <optional>

#include "day/elements.h"

namespace midend {

// The figures that are read with a name of their own.
inline constexpr day::El namedFigures[] = {day::El::clock,         day::El::sales,      day::El::readyCount,
                                           day::El::carCount,      day::El::ovenCountText, day::El::targetText,
                                           day::El::ovenMessage,   day::El::carMessage};

// The name of one of namedFigures as the picture shows it; none for another element.
std::optional<day::Message> accessibleName(const day::Elements& shown, day::El e);

}  // namespace midend
