/*
 * Sets a string into glyphs and draws each as a box cut from the shared glyph atlas. `Build` gets
 * the glyphs from `LayOut`, which works in screen pixels and keeps its result until something it
 * depends on changes, then scales them back to canvas units.
 */
#include "platform/widgets/Text.h"

#include "platform/scene/GameObject.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/widgets/RectTransform.h"

namespace platform {

const TextLayout& Text::LayOut(float pixelsPerUnit) {
    const Vec2 box = GetRectTransform().Size() * pixelsPerUnit;
    const Color drawn = DrawnColor();
    // The colour is part of the comparison because it is handed to the layout and the placed
    // glyphs carry it.
    if (text != laidText || style != laidStyle || drawn != laidColor || box != laidBox || pixelsPerUnit != laidScale) {
        layout = TextLayout::Make(text, style, drawn, box, pixelsPerUnit);
        laidText = text;
        laidStyle = style;
        laidColor = drawn;
        laidBox = box;
        laidScale = pixelsPerUnit;
    }
    return layout;
}

void Text::Build(WidgetMesh& mesh, float pixelsPerUnit) {
    if (pixelsPerUnit <= 0.f) return;
    const TextLayout& laid = LayOut(pixelsPerUnit);
    const Rect rect = GetRectTransform().LocalRect();
    const auto quad = [&](const AtlasGlyph& entry, const Vec2& pen, const Color& color) {
        const Glyph& glyph = *entry.glyph;
        if (glyph.pixels.IsEmpty()) return;
        // Whole-pixel pens keep the glyph's pixels on the screen's grid.
        const Vec2 topLeft = glm::round(pen) + Vec2(glyph.bearing);
        const Vec2 size(float(glyph.pixels.width), float(glyph.pixels.height));
        const Vec2 low = rect.min + (topLeft - Vec2(0.f, size.y)) / pixelsPerUnit;
        const Vec2 high = rect.min + (topLeft + Vec2(size.x, 0.f)) / pixelsPerUnit;
        // The atlas's y runs downwards, so the box's low corner takes the larger v.
        mesh.AddBox(low, high, {entry.uvMin.x, entry.uvMax.y}, {entry.uvMax.x, entry.uvMin.y}, color);
    };
    const float alpha = DrawnColor().a;
    // All outlines go first, so that none covers the face of a neighbouring letter.
    if (laid.outlinePixels > 0) {
        const Color outline = WithAlpha(style.outlineColor, style.outlineColor.a * alpha);
        for (const PlacedGlyph& placed : laid.glyphs) {
            quad(GlyphAtlas::Find(placed.character, placed.pixelSize, laid.outlinePixels), placed.pen, outline);
        }
    }
    for (const PlacedGlyph& placed : laid.glyphs) {
        const AtlasGlyph entry = GlyphAtlas::Find(placed.character, placed.pixelSize);
        // A glyph with colours of its own is tinted white to keep them, and takes only the text's
        // alpha.
        quad(entry, placed.pen, entry.glyph->isColor ? WithAlpha(colors::kWhite, placed.color.a) : placed.color);
    }
}

const Texture* Text::DrawnTexture() const {
    return &GlyphAtlas::GetTexture();
}

}  // namespace platform
