/*
 * Builds the arrow overlay from its layout file and gives it a template for its arrows. The arrow
 * picture is drawn in code, once, and the template's recipe holds it together with the two
 * rectangles that a tracker measures against. Build wires these into the Tracker inside the
 * recipe, so an arrow made from it needs no further lookup.
 */
#include "content/screens/TrackerOverlay.h"

#include <algorithm>
#include <memory>

#include "content/kit/ScreenLayout.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/SpriteImage.h"
#include "ui/ingame/Tracker.h"
#include "ui/ingame/UITracker.h"

namespace content {

namespace {

constexpr int kArrowPixels = 64;
/// The palette's "bad": prey is the other side.
constexpr Color kArrowColor{1.f, 0.302f, 0.369f, 1.f};

/// A white triangle pointing up, with a soft pixel edge.
SpritePtr ArrowSprite() {
    platform::Image image(kArrowPixels, kArrowPixels);
    const float side = float(kArrowPixels);
    for (int y = 0; y < kArrowPixels; ++y) {
        // Row 0 is the top: the tip.
        const float halfWidth = (float(y) + 0.5f) / side * side / 2.f;
        // The triangle widens by half a pixel a side per row: halfWidth is 0.25 in row 0 and 31.75
        // in row 63. In row 0 only the two middle pixels, 0.5 from the centre, get any cover: 0.25
        // - 0.5 + 0.5 = 0.25.
        for (int x = 0; x < kArrowPixels; ++x) {
            const float fromMiddle = std::abs(float(x) + 0.5f - side / 2.f);
            const float cover = std::clamp(halfWidth - fromMiddle + 0.5f, 0.f, 1.f);
            image.SetPixel(x, y, Color{1.f, 1.f, 1.f, cover});
        }
    }
    return std::make_shared<const platform::Sprite>(platform::Sprite{std::make_shared<platform::Texture>(image)});
}

}  // namespace

void TrackerOverlay::Build(GameObject& parent) {
    GameObject& root = parent.CreateChild("UITracker");
    const ScreenLayout layout = ScreenLayout::Build(root, std::string(kFile));
    GameObject& display = layout.Field("Display");
    auto& overlay = display.Add<UITracker>();
    const platform::Ref<platform::RectTransform> screen = root.Get<platform::RectTransform>();
    const platform::Ref<platform::RectTransform> area = display.Get<platform::RectTransform>();
    const SpritePtr arrow = ArrowSprite();
    // The captures are copies, as the overlay keeps the template after this function's locals are
    // gone.
    overlay.tracker = Template("Tracker", [screen, area, arrow](GameObject& object) {
        auto& rect = object.Add<platform::RectTransform>();
        // Placed from the display's bottom left, as the arrows' positions are measured.
        rect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
        rect.SetSize(Vec2(kArrowSize));
        auto& image = object.Add<platform::SpriteImage>();
        image.sprite = arrow;
        // The picture is white, so the colour is chosen here alone.
        image.color = kArrowColor;
        auto& tracker = object.Add<Tracker>();
        tracker.screenBoundRectransform = screen;
        tracker.displayRectTransform = area;
        tracker.rectTransform = rect;
        object.SetActive(false);
    });
}

}  // namespace content
