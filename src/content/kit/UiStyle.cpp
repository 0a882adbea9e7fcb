#include "content/kit/UiStyle.h"

#include <map>

#include "content/kit/Painter.h"

namespace content {

namespace {

constexpr const char* kStylePath = "ui/style.json";
/// Texture pixels for each canvas unit of a whole rounded picture: enough for a smooth edge on a large screen.
constexpr float kPicturePixelsPerUnit = 0.5f;

struct StyleCache {
    std::optional<UiStyle> style;
    std::map<int, SpritePtr> rounded;  ///< By radius in whole units.
};

}  // namespace

Color UiStyle::ColorOf(const Asset& value) const {
    const auto text = value.As<std::string>();
    for (const auto& [name, color] : palette) {
        if (name == text) return color;
    }
    if (text.starts_with('#')) return value.As<Color>();
    value.Fail(fmt::format("\"{}\" is neither a colour of the palette nor one like \"#rrggbb\"", text));
}

UiStyle UiStyle::Parse(const Asset& asset) {
    asset.AllowOnly({"palette", "corner", "textSize", "textColor", "outline", "outlineColor", "panelColor",
                     "buttonColor", "buttonSize", "barColor", "barBack"});
    UiStyle style;
    if (const auto palette = asset.Find("palette")) {
        for (const auto& [name, color] : palette->Members()) style.palette.emplace_back(name, color.As<Color>());
    }
    asset.Read("corner", style.corner);
    asset.Read("textSize", style.textSize);
    asset.Read("outline", style.outline);
    asset.Read("buttonSize", style.buttonSize);
    const std::pair<const char*, Color*> colors[] = {
        {"textColor", &style.textColor},     {"outlineColor", &style.outlineColor}, {"panelColor", &style.panelColor},
        {"buttonColor", &style.buttonColor}, {"barColor", &style.barColor},         {"barBack", &style.barBack}};
    for (const auto& [key, color] : colors) {
        if (const auto value = asset.Find(key)) *color = style.ColorOf(*value);
    }
    if (style.corner < 0.f || style.textSize <= 0.f || style.outline < 0.f) {
        asset.Fail("needs a \"corner\" and \"outline\" of 0 or more and a \"textSize\" above 0");
    }
    return style;
}

const UiStyle& UiStyle::Get() {
    auto& cache = AppState<StyleCache>();
    if (!cache.style) cache.style = Parse(Asset::Load(kStylePath));
    return *cache.style;
}

SpritePtr UiStyle::RoundedSprite(float radius) {
    const int corner = std::max(1, int(std::lround(radius)));
    auto& rounded = AppState<StyleCache>().rounded;
    if (const auto found = rounded.find(corner); found != rounded.end()) return found->second;
    // Two corners and a pixel of middle to stretch; the edge falls on a pixel's centre so that it stays smooth.
    const int side = 2 * corner + 2;
    const auto paint = [corner, side] {
        Image pixels(side, side, WithAlpha(colors::kWhite, 0.f));
        Painter(pixels).RoundedBox({0.f, 0.f}, {float(side), float(side)}, float(corner), colors::kWhite);
        return pixels;
    };
    auto sprite = std::make_shared<Sprite>();
    // A large corner makes a large picture, which is painted only once a screen shows it, and then kept by the device
    // alone.
    sprite->texture = std::make_shared<Texture>(side, side, paint, TextureFilter::Linear, TextureWrap::Clamp, false);
    sprite->texture->LeavePixelsToDevice();
    sprite->border = Vec4(float(corner));
    return rounded.emplace(corner, sprite).first->second;
}

SpritePtr UiStyle::RoundedPicture(const Vec2& size, float radius) {
    const Vec2i pixels = glm::max(Vec2i(glm::round(size * kPicturePixelsPerUnit)), Vec2i(1));
    Image picture(pixels.x, pixels.y, WithAlpha(colors::kWhite, 0.f));
    Painter(picture).RoundedBox({0.f, 0.f}, Vec2(pixels), radius * kPicturePixelsPerUnit, colors::kWhite);
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>(std::move(picture), TextureFilter::Linear, TextureWrap::Clamp, false);
    sprite->texture->LeavePixelsToDevice();
    return sprite;
}

}  // namespace content
