#include "content/screens/LessonHints.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/kit/ScreenLayout.h"
#include "content/screens/WidgetNames.h"
#include "platform/render/Image.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "ui/ingame/TutHand.h"
#include "ui/ingame/Tutorial_HowToKill.h"
#include "ui/ingame/UITutorials.h"

namespace content {

namespace {

/// The hand's fill and its outline, which keeps it plain on sky and on grass alike.
constexpr Color kHandFill{1.f, 0.96f, 0.9f, 1.f};
constexpr Color kHandOutline{0.11f, 0.1f, 0.2f, 1.f};
/// Pixels of the outline.
constexpr float kOutline = 5.f;

/// How far `point` lies outside the capsule round the segment from `a` to `b` of radius `radius`; negative inside.
float Capsule(const Vec2& point, const Vec2& a, const Vec2& b, float radius) {
    const Vec2 along = b - a;
    const float t = std::clamp(glm::dot(point - a, along) / glm::dot(along, along), 0.f, 1.f);
    return glm::length(point - (a + along * t)) - radius;
}

/// As `Capsule`, for the box of that centre and half size with corners rounded by `corner`.
float RoundedBox(const Vec2& point, const Vec2& centre, const Vec2& half, float corner) {
    const Vec2 q = glm::abs(point - centre) - half + Vec2(corner);
    return glm::length(glm::max(q, Vec2(0.f))) + std::min(std::max(q.x, q.y), 0.f) - corner;
}

/// A hand pointing up with its forefinger, the tip at the middle of the top edge: the finger that a hint puts down.
SpritePtr HandSprite() {
    const int side = LessonHints::kHandPixels;
    platform::Image image(side, side);
    const float unit = float(side) / 128.f;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // In a 128-pixel frame, y down from the top.
            const Vec2 p = (Vec2(float(x), float(y)) + Vec2(0.5f)) / unit;
            const float finger = Capsule(p, {64.f, 16.f}, {64.f, 70.f}, 12.f);
            const float palm = RoundedBox(p, {70.f, 94.f}, {28.f, 26.f}, 14.f);
            const float thumb = Capsule(p, {30.f, 78.f}, {46.f, 100.f}, 10.f);
            const float knuckles = Capsule(p, {84.f, 66.f}, {84.f, 80.f}, 10.f);
            const float outside = std::min({finger, palm, thumb, knuckles}) * unit;
            const float cover = std::clamp(0.5f - outside, 0.f, 1.f);
            const float fill = std::clamp(-outside - kOutline * unit + 0.5f, 0.f, 1.f);
            const Color ink = kHandOutline + (kHandFill - kHandOutline) * fill;
            image.SetPixel(x, y, Color{ink.r, ink.g, ink.b, cover});
        }
    }
    return std::make_shared<const platform::Sprite>(platform::Sprite{std::make_shared<platform::Texture>(image)});
}

/// The hints only show the way: touches go through them to the stick and the look area below.
void LetTouchesThrough(GameObject& root) {
    for (platform::Graphic* graphic : root.GetAllInChildren<platform::Graphic>(true)) graphic->raycastTarget = false;
}

/// Sets a label to the level's words, broken over lines rather than shrunk when they are long.
void SetWords(platform::Text& label, const std::string& words) {
    label.SetText(words);
    label.style.wrap = true;
}

}  // namespace

void LessonHints::Place(const Placement& placement) {
    const Asset& data = placement.data;
    data.AllowOnly({"kind", "move", "look", "swipe"});
    GameObject& root = placement.object.CreateChild("LessonHints");
    WidgetNames::SetScreen(root, "UITutorials");
    const ScreenLayout layout = ScreenLayout::Build(root, std::string(kFile));
    const SpritePtr hand = HandSprite();

    // The overlay: its first two children are the walking tip, with the tracing hand, and the looking tip.
    layout.Field("Tips").Add<UITutorials>();
    SetWords(layout.Get<platform::Text>("MoveText"), data.Get<std::string>("move"));
    SetWords(layout.Get<platform::Text>("LookText"), data.Get<std::string>("look"));
    layout.Get<platform::SpriteImage>("StickHandPicture").sprite = hand;
    auto& trace = layout.Field("StickHint").Add<TutHand>();
    trace.transHands = layout.Field("StickHand");
    for (const char* point : {"StickPath0", "StickPath1", "StickPath0"})
        trace.listTransPoint.emplace_back(layout.Field(point));

    // The swipe hint's action joins the in-game state as the level is built, and leaves it with the level.
    GameObject& swipe = layout.Field("Swipe");
    WidgetNames::SetScreen(swipe, "Tutorial_HowToKill");
    auto& howToKill = swipe.Add<Tutorial_HowToKill>();
    auto& picture = WidgetNames::Wire(howToKill.handImg, layout.Get<platform::SpriteImage>("SwipeHand"),
                                      "Tutorial_HowToKill", "handImg");
    picture.sprite = hand;
    howToKill.handRectTransform = layout.Get<platform::RectTransform>("SwipeHand");
    GameObject& advice = layout.Field("SwipeText");
    SetWords(advice.Require<platform::Text>(), data.Get<std::string>("swipe"));
    howToKill.text = advice;
    WidgetNames::SetField(advice, "Tutorial_HowToKill", "text");
    howToKill.ResetHand();

    LetTouchesThrough(root);
}

}  // namespace content
