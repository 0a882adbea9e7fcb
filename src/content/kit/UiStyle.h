#pragma once

#include <string>
#include <vector>

#include "content/kit/Asset.h"
#include "platform/widgets/Sprite.h"

namespace content {

/// The one look of every screen, from "ui/style.json": a palette of named colours, and the sizes that panels, labels,
/// buttons and bars share.
///
///     {"palette": {"ink": "#1d1b3a", "panel": "#2e2a5c", "accent": "#ffb020", "text": "#ffffff"},
///      "corner": 28, "textSize": 44, "textColor": "text", "outline": 4, "outlineColor": "ink",
///      "panelColor": "panel", "buttonColor": "accent", "buttonSize": [220, 120], "barColor": "good",
///      "barBack": "ink"}
///
/// Sizes are canvas units of the 1920x1080 layout. Wherever a colour is asked for, in this file or a screen file, a
/// palette name does as well as "#rrggbb".
struct UiStyle {
    std::vector<std::pair<std::string, Color>> palette;
    float corner = 28.f;  ///< Radius of a panel's and a button's corners.
    float textSize = 44.f;
    Color textColor = colors::kWhite;
    float outline = 4.f;  ///< Width of a label's outline.
    Color outlineColor = colors::kBlack;
    Color panelColor = colors::kGrey;
    Color buttonColor = colors::kYellow;
    Vec2 buttonSize{220.f, 120.f};  ///< The least size of a button, big enough for a thumb.
    Color barColor = colors::kGreen;
    Color barBack = colors::kBlack;

    /// Reads a style from its file's contents.
    static UiStyle Parse(const Asset& asset);
    /// "ui/style.json", read once per application.
    static const UiStyle& Get();

    /// A palette name or "#rrggbb[aa]".
    Color ColorOf(const Asset& value) const;
    /// A white box with corners rounded by `radius` canvas units, sliced so that its corners keep their size, painted
    /// when first drawn. This and the next are only drawn: once the graphics device has their pixels, main memory
    /// gives them up.
    static SpritePtr RoundedSprite(float radius);
    /// A white box of `size` canvas units with corners rounded by `radius`, drawn whole so that a share of it, as a
    /// bar's fill shows, keeps its rounded end.
    static SpritePtr RoundedPicture(const Vec2& size, float radius);
};

}  // namespace content
