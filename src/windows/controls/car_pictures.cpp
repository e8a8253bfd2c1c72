// Pixel rows of the car pictures: W white, K black, Y yellow, top row first.
#include "windows/controls/car_pictures.h"

#include <array>
#include <string_view>

namespace windows {

namespace {

using Rows = std::array<std::string_view, 15>;

constexpr Rows horizontal{
    "WKKKKKWWWKKKKKW", "WKKKKKWWWKKKKKW", "WWWKWWWWWWWKWWW", "WWKKKKKKKKKKKWW", "WKYYYYYYYYYYYKW",
    "KYYYYYYYYYYYYYK", "KYYYYYYYYYYYYYK", "KYYYYYYYYYYYYYK", "KYYYYYYYYYYYYYK", "KYYYYYYYYYYYYYK",
    "WKYYYYYYYYYYYKW", "WWKKKKKKKKKKKWW", "WWWKWWWWWWWKWWW", "WKKKKKWWWKKKKKW", "WKKKKKWWWKKKKKW",
};

constexpr Rows vertical{
    "WWWWWKKKKKWWWWW", "KKWWKYYYYYKWWKK", "KKWKYYYYYYYKWKK", "KKKKYYYYYYYKKKK", "KKWKYYYYYYYKWKK",
    "KKWKYYYYYYYKWKK", "WWWKYYYYYYYKWWW", "WWWKYYYYYYYKWWW", "WWWKYYYYYYYKWWW", "KKWKYYYYYYYKWKK",
    "KKWKYYYYYYYKWKK", "KKKKYYYYYYYKKKK", "KKWKYYYYYYYKWKK", "KKWWKYYYYYKWWKK", "WWWWWKKKKKWWWWW",
};

QRgb pixel(char c) {
    switch (c) {
    case 'K': return qRgb(0x00, 0x00, 0x00);
    case 'Y': return qRgb(0xFF, 0xFF, 0x00);
    default: return qRgb(0xFF, 0xFF, 0xFF);
    }
}

QImage fromRows(const Rows& rows) {
    QImage image(15, 15, QImage::Format_RGB32);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x) image.setPixel(x, y, pixel(rows[y][x]));
    return image;
}

}  // namespace

QImage carPicture(day::CarPicture which) {
    switch (which) {
    case day::CarPicture::eastWest: return fromRows(horizontal);
    case day::CarPicture::northSouth: return fromRows(vertical);
    case day::CarPicture::none: break;
    }
    return {};
}

}  // namespace windows
