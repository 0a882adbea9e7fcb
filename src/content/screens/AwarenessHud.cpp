#include "content/screens/AwarenessHud.h"

#include <cmath>

#include "characters/control/FollowPlayer.h"
#include "content/kit/ScreenLayout.h"
#include "content/levels/Level.h"
#include "content/screens/WidgetNames.h"
#include "core/Layers.h"
#include "core/level/LevelManager.h"
#include "pickups/aids/Compass.h"
#include "pickups/aids/MinimapIconManager.h"
#include "pickups/aids/RadarController.h"
#include "pickups/props/AutoDestructor.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/SpriteImage.h"

namespace content {

namespace {

/// Pixels of the radar's picture, and of the drawn icons.
constexpr int kRadarPixels = 256;
constexpr int kIconPixels = 64;
/// World units that the radar shows across, and its camera's reach below itself.
constexpr float kRadarSpan = 48.f;
constexpr float kRadarDepth = 60.f;
/// World units above a body's feet at which its radar icon floats: over the walls, under the radar's camera.
constexpr float kIconHeight = 8.6f;
/// A mark where someone died stays this many game seconds.
constexpr float kCombatMarkTime = 6.f;
/// World units above the map of the big radar's camera, and its margin round the map.
constexpr float kBigRadarHeight = 60.f;
constexpr float kBigRadarMargin = 4.f;
/// The big radar's part of the screen: a square in the middle for a 16:9 screen, from the bottom left.
constexpr Vec4 kBigRadarViewport{0.275f, 0.1f, 0.45f, 0.8f};
constexpr float kBigRadarDepth = 5.f;
const Color kRadarGround{0.11f, 0.1f, 0.23f, 1.f};
const Color kMarkColor{1.f, 0.3f, 0.25f, 1.f};
/// What the radar cameras draw: the ground, walls and props, and the icons.
constexpr platform::LayerMask kRadarLayers = platform::MaskOf(layers::kDefault, layers::kMinimap);

/// Looking straight down with north at the top of the picture.
const Quat kLookDown = Euler(90.f, 0.f, 0.f);

/// A white picture drawn by `inside` (in shares of the picture from its middle, y up), with a dark rim.
template <class Inside>
TexturePtr DrawIcon(Inside inside) {
    Image image(kIconPixels, kIconPixels);
    const float step = 2.f / float(kIconPixels);
    for (int y = 0; y < kIconPixels; ++y) {
        for (int x = 0; x < kIconPixels; ++x) {
            const Vec2 at{(float(x) + 0.5f) * step - 1.f, 1.f - (float(y) + 0.5f) * step};
            const float depth = inside(at);  // > 0 inside, in shares of the half picture
            if (depth <= 0.f) continue;
            image.SetPixel(x, y, depth < 0.14f ? Color(0.1f, 0.1f, 0.15f, 1.f) : colors::kWhite);
        }
    }
    return std::make_shared<platform::Texture>(std::move(image));
}

TexturePtr DotTexture() {
    static const TexturePtr dot = DrawIcon([](const Vec2& at) { return 0.9f - glm::length(at); });
    return dot;
}

/// A notched dart pointing up the picture.
TexturePtr ArrowTexture() {
    static const TexturePtr arrow = DrawIcon([](const Vec2& at) {
        const float halfWidth = 0.7f * (0.9f - at.y) / 1.7f;  // the flanks run from the tip down to the back corners
        const float flanks = (halfWidth - std::abs(at.x)) * 0.92f;
        const float back = (at.y + 0.4f + 0.57f * std::abs(at.x)) * 0.87f;
        return std::min(flanks, back);
    });
    return arrow;
}

TexturePtr CrossTexture() {
    static const TexturePtr cross = DrawIcon([](const Vec2& at) {
        const float a = 0.22f - std::abs(at.x - at.y) / std::sqrt(2.f);
        const float b = 0.22f - std::abs(at.x + at.y) / std::sqrt(2.f);
        return std::min(std::max(a, b), 0.85f - std::max(std::abs(at.x), std::abs(at.y)));
    });
    return cross;
}

/// A flat picture lying face up, seen by the radar alone.
platform::SpriteRenderer& AddRadarSprite(GameObject& object, const TexturePtr& texture) {
    object.SetLayer(layers::kMinimap);
    object.SetLocalRotation(kLookDown);
    return object.Add<platform::SpriteRenderer>(texture, Vec2(1.f));
}

/// A red cross where someone died, back to its pool after a while.
Template CombatMark() {
    return Template("CombatMark", [](GameObject& root) {
        GameObject& mark = root.CreateChild("Cross", {0.f, kIconHeight - 0.2f, 0.f});
        mark.SetLocalScale(Vec3(3.f));
        AddRadarSprite(mark, CrossTexture()).SetColor(kMarkColor);
        root.Add<AutoDestructor>().timeDestroy = kCombatMarkTime;
    });
}

}  // namespace

void AwarenessHud::AddMinimapIcon(GameObject& body) {
    GameObject& icon = body.CreateChild("MinimapIcon", {0.f, kIconHeight, 0.f});
    AddRadarSprite(icon, DotTexture()).SetColor(game::MinimapIconManager::kHiddenColor);
    icon.Add<MinimapIconManager>();
}

void AwarenessHud::Build(GameObject& hud) {
    GameObject& root = hud.CreateChild("Awareness");
    const ScreenLayout layout = ScreenLayout::Build(root, std::string(kFile));
    WidgetNames::SetScreen(root, "RadarController");

    GameObject& cameraObject = root.CreateChild("RadarCamera");
    cameraObject.SetActive(false);
    cameraObject.SetRotation(kLookDown);
    auto& camera = cameraObject.Add<platform::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(kRadarSpan / 2.f);
    camera.SetClipPlanes(0.3f, kRadarDepth);
    camera.SetCullingMask(kRadarLayers);
    camera.SetClear(platform::CameraClear::Color);
    camera.SetBackground(kRadarGround);
    camera.SetDepth(-10.f);
    // Shown at about its own size, so smooth sampling alone suffices: no smaller copies to rebuild after each frame.
    const auto view =
        std::make_shared<platform::Texture>(Image(kRadarPixels, kRadarPixels, kRadarGround),
                                            platform::TextureFilter::Linear, platform::TextureWrap::Clamp, false);
    camera.SetTargetTexture(view);
    cameraObject.Add<FollowPlayer>();

    GameObject& minimap = layout.Field("Minimap");
    layout.Field("RadarView").Add<platform::RawImage>().texture = view;
    auto& marker = layout.Get<platform::SpriteImage>("PlayerMarker");
    marker.sprite = std::make_shared<platform::Sprite>(platform::Sprite{ArrowTexture()});
    marker.color = game::MinimapIconManager::kPlayerColor;
    auto& radar = minimap.Add<RadarController>();
    radar.rectPlayerTransform = layout.Field("PlayerMarker");
    radar.RadarCamera = camera;
    radar.combatMark = CombatMark();

    auto& compass = layout.Field("Compass").Add<Compass>();
    // The compass measures angles counter-clockwise, so a mark to the left of the view lies towards its second end.
    compass.boundaries = {layout.Field("Right"), layout.Field("Left")};
    compass.SouthMark = layout.Field("South");
}

void AwarenessHud::AddBigRadar(GameObject& levelRoot, LevelManager& manager, const Level& level) {
    GameObject& object = levelRoot.CreateChild("BigRadar", level.mapCenter + Vec3(0.f, kBigRadarHeight, 0.f));
    object.SetRotation(kLookDown);
    auto& camera = object.Add<platform::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(level.mapSize / 2.f + kBigRadarMargin);
    camera.SetClipPlanes(0.3f, kBigRadarHeight + kRadarDepth);
    camera.SetCullingMask(kRadarLayers);
    camera.SetClear(platform::CameraClear::Color);
    camera.SetBackground(kRadarGround);
    camera.SetViewport(kBigRadarViewport);
    camera.SetDepth(kBigRadarDepth);
    object.SetActive(false);
    manager.radarCamera = object;
}

}  // namespace content
