/*
 * Stores colours as four bytes per pixel, row after row, and converts between those bytes and
 * floats from 0 to 1 on each access.
 */
#include "platform/render/Image.h"

#include <stdexcept>

namespace platform {

namespace {
// Adding a half rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128. Clamping first keeps
// values beyond 0 to 1 from overflowing the byte.
uint8_t ToByte(float value) {
    return uint8_t(Clamp01(value) * 255.f + 0.5f);
}
}  // namespace

Image::Image(int width, int height, const Color& fill) : width(width), height(height) {
    if (width < 0 || height < 0) throw std::invalid_argument("an image cannot have a negative size");
    // Widened before multiplying, so that large sizes do not overflow int.
    rgba.resize(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) SetPixel(x, y, fill);
    }
}

Color Image::Pixel(int x, int y) const {
    const uint8_t* p = &rgba.at((size_t(y) * size_t(width) + size_t(x)) * 4);
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Image::SetPixel(int x, int y, const Color& color) {
    uint8_t* p = &rgba.at((size_t(y) * size_t(width) + size_t(x)) * 4);
    p[0] = ToByte(color.r);
    p[1] = ToByte(color.g);
    p[2] = ToByte(color.b);
    p[3] = ToByte(color.a);
}

}  // namespace platform
