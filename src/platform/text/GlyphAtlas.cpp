#include "platform/text/GlyphAtlas.h"

#include <map>
#include <memory>
#include <tuple>

#include "platform/render/Graphics.h"
#include "platform/scene/Application.h"
#include "platform/scene/Time.h"

namespace platform {

namespace {
constexpr int kFirstSide = 1024;  // pixels
constexpr int kLargestSide = 4096;
// Clear pixels between glyphs, so that smooth sampling never reaches a neighbour.
constexpr int kGap = 1;

struct AtlasState {
    using Key = std::tuple<char32_t, int, int>;

    int side = kFirstSide;
    // Once the device has the atlas, main memory keeps only the glyphs, and each new glyph goes to the device alone.
    std::unique_ptr<Texture> texture = [] {
        auto made =
            std::make_unique<Texture>(Image(kFirstSide, kFirstSide), TextureFilter::Linear, TextureWrap::Clamp, false);
        made->LeavePixelsToDevice();
        return made;
    }();
    std::map<Key, AtlasGlyph> placed;
    int shelfX = kGap, shelfY = kGap, shelfHeight = 0;
    uint64_t generation = 0;
    int64_t startFrame = -1;
    uint64_t deviceGeneration = 0;

    void StartAgain() {
        // A frame that fills the atlas by itself needs more room than it has.
        if (Time::FrameCount() == startFrame && side < kLargestSide) side *= 2;
        texture->SetPixels(Image(side, side));
        placed.clear();
        shelfX = shelfY = kGap;
        shelfHeight = 0;
        ++generation;
        startFrame = Time::FrameCount();
    }

    AtlasGlyph Place(const Glyph& glyph) {
        const int width = glyph.pixels.width, height = glyph.pixels.height;
        if (width + 2 * kGap > side || height + 2 * kGap > side) return {Vec2(0.f), Vec2(0.f), &glyph};
        if (shelfX + width + kGap > side) {
            shelfX = kGap;
            shelfY += shelfHeight + kGap;
            shelfHeight = 0;
        }
        if (shelfY + height + kGap > side) return {};
        texture->WritePixels(glyph.pixels, shelfX, shelfY);
        const AtlasGlyph entry{Vec2(float(shelfX), float(shelfY)) / float(side),
                               Vec2(float(shelfX + width), float(shelfY + height)) / float(side), &glyph};
        shelfX += width + kGap;
        shelfHeight = std::max(shelfHeight, height);
        return entry;
    }
};
}  // namespace

AtlasGlyph GlyphAtlas::Find(char32_t character, int pixelSize, int outlineRadius) {
    auto& state = AppState<AtlasState>();
    if (Graphics::IsOpen() && state.deviceGeneration != Graphics::Generation()) {
        // Glyphs left to an earlier device went with it.
        if (state.texture->AreOnDeviceOnly()) state.StartAgain();
        state.deviceGeneration = Graphics::Generation();
    }
    const AtlasState::Key key{character, pixelSize, outlineRadius};
    if (const auto found = state.placed.find(key); found != state.placed.end()) return found->second;
    const Glyph& glyph =
        outlineRadius > 0 ? Fonts::Outline(character, pixelSize, outlineRadius) : Fonts::Get(character, pixelSize);
    AtlasGlyph entry = state.Place(glyph);
    if (!entry.glyph) {
        state.StartAgain();
        entry = state.Place(glyph);
    }
    return state.placed.emplace(key, entry).first->second;
}

const Texture& GlyphAtlas::GetTexture() {
    return *AppState<AtlasState>().texture;
}

uint64_t GlyphAtlas::Generation() {
    return AppState<AtlasState>().generation;
}

}  // namespace platform
