// The car pictures as images, from their pixel rows.
#include "windows/controls/car_pictures.h"

#include "midend/car_pixels.h"

namespace windows {

namespace {

// Turns rows of letters into a 15 by 15 image, one letter per pixel; any letter other than K or Y
// becomes white. Each carPicture call builds its image anew.
QRgb pixel(char c) {
    switch (c) {
    case 'K': return qRgb(0x00, 0x00, 0x00);
    case 'Y': return qRgb(0xFF, 0xFF, 0x00);
    default: return qRgb(0xFF, 0xFF, 0xFF);
    }
}

QImage fromRows(const midend::CarRows& rows) {
    QImage image(15, 15, QImage::Format_RGB32);
    // The row index comes first, and every row must hold at least 15 letters.
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) image.setPixel(x, y, pixel(rows[y][x]));
    return image;
}

}  // namespace

QImage carPicture(day::CarPicture which) {
    switch (which) {
    case day::CarPicture::eastWest: return fromRows(midend::carRowsEastWest);
    case day::CarPicture::northSouth: return fromRows(midend::carRowsNorthSouth);
    case day::CarPicture::none: break;
    }
    // Reached for none, giving a null image.
    return {};
}

}  // namespace windows
