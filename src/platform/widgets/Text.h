#pragma once

#include <string>

#include "platform/text/TextLayout.h"
#include "platform/widgets/Graphic.h"

namespace platform {

/// A label: text set in its rectangle in the game's face, drawn at the pixel size it has on the screen.
class Text : public Graphic {
public:
    TextStyle style;

    /// UTF-8, with markup when the style reads it.
    const std::string& GetText() const { return text; }
    void SetText(std::string newText) { text = std::move(newText); }

    void Build(WidgetMesh& mesh, float pixelsPerUnit) override;
    const Texture* DrawnTexture() const override;
    bool SnapsToPixels() const override { return true; }

private:
    const TextLayout& LayOut(float pixelsPerUnit);

    std::string text;
    TextLayout layout;
    // What the layout was made for.
    std::string laidText;
    TextStyle laidStyle;
    Color laidColor{-1.f};
    Vec2 laidBox{-1.f};
    float laidScale = -1.f;
};

}  // namespace platform
