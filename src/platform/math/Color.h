#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/math/Math.h"

namespace platform {

/// Red, green, blue and opacity from 0 to 1, as shown on the screen.
using Color = glm::vec4;

/// From 0xRRGGBB.
inline Color Rgb(uint32_t hex, float alpha = 1.f) {
    return {float(hex >> 16 & 0xff) / 255.f, float(hex >> 8 & 0xff) / 255.f, float(hex & 0xff) / 255.f, alpha};
}

inline Color WithAlpha(const Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

/// From hue, saturation and value, each from 0 to 1.
Color Hsv(float hue, float saturation, float value);
/// From "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

namespace colors {
inline const Color kClear{0.f, 0.f, 0.f, 0.f};
inline const Color kBlack{0.f, 0.f, 0.f, 1.f};
inline const Color kGrey{0.5f, 0.5f, 0.5f, 1.f};
inline const Color kWhite{1.f, 1.f, 1.f, 1.f};
inline const Color kRed{1.f, 0.f, 0.f, 1.f};
inline const Color kGreen{0.f, 1.f, 0.f, 1.f};
inline const Color kYellow{1.f, 0.92f, 0.016f, 1.f};
}  // namespace colors

}  // namespace platform
