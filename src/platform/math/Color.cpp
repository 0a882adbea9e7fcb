/*
 * Turns hue-based values and hex text into RGBA colors with channels from 0 to 1.
 */
#include "platform/math/Color.h"

#include <charconv>

namespace platform {

Color Hsv(float hue, float saturation, float value) {
    constexpr float kSectors = 6.f;
    // Wraps the hue before splitting the wheel into six, so -0.25 counts as 0.75. With full
    // saturation and value, hue 0.5 gives h = 3, sector 3 and f = 0, hence (0, 1, 1).
    const float h = Repeat(hue, 1.f) * kSectors;
    const int sector = int(h) % int(kSectors);
    const float f = h - std::floor(h);
    const float p = value * (1.f - saturation);
    const float q = value * (1.f - saturation * f);
    const float t = value * (1.f - saturation * (1.f - f));
    switch (sector) {
        case 0: return {value, t, p, 1.f};
        case 1: return {q, value, p, 1.f};
        case 2: return {p, value, t, 1.f};
        case 3: return {p, q, value, 1.f};
        case 4: return {t, p, value, 1.f};
        default: return {value, p, q, 1.f};
    }
}

std::optional<Color> ParseColor(std::string_view text) {
    constexpr size_t kRgbLength = 7, kRgbaLength = 9;
    if ((text.size() != kRgbLength && text.size() != kRgbaLength) || text[0] != '#') return std::nullopt;
    for (char digit : text.substr(1)) {
        if (!std::isxdigit(static_cast<unsigned char>(digit))) return std::nullopt;
    }
    uint32_t bits = 0;
    std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16);
    if (text.size() == kRgbLength) return Rgb(bits);
    // The last two digits are opacity: "#ff000080" gives red with alpha 128/255, about 0.5.
    return Rgb(bits >> 8, float(bits & 0xff) / 255.f);
}

}  // namespace platform
