#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace platform {

/// Pixels in main memory: rows of 8-bit red, green, blue and opacity, the top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  ///< width * height * 4 bytes.

    Image() = default;
    Image(int width, int height, const Color& fill = colors::kClear);

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    /// (0, 0) is the top left.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
};

}  // namespace platform
