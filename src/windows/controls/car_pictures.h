// The two 15 × 15 pictures of the car seen from above, built from their pixel rows.
#pragma once

#include <QImage>

#include "day/elements.h"

namespace windows {

// The east-west (imgHoriz) or north-south (imgVert) car; a null image for CarPicture::none.
QImage carPicture(day::CarPicture which);

}  // namespace windows
