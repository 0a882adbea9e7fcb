/*
 * Turns a target's world position into an arrow at the display's edge. The position goes to
 * viewport space, then to display units, and the segment from there to the stored centre is cut at
 * the first edge it meets. `SetCenterObject` has to come first, since it stores that centre;
 * `OnUpdate` does nothing until both a centre object and a target are set. The owner calls
 * `OnUpdate` for each frame in which the arrow may show.
 */
#include "ui/ingame/Tracker.h"

#include <algorithm>
#include <array>

#include "core/camera/CameraController.h"
#include "core/flow/GameManager.h"
#include "core/util/Intersection.h"
#include "core/util/VectorUlti.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/RectTransform.h"

namespace game {

namespace {

/// Degrees between the vector's ground angle and the arrow's, which points up when unturned.
constexpr float kArrowTurn = 90.f;

}  // namespace

void Tracker::Start() {
    TakeCamera();
}

void Tracker::TakeCamera() {
    // A camera that is already set is kept, so this can be called again at no cost.
    if (mainCamera) return;
    GameManager* root = GameManager::Instance();
    if (root && root->MainCamera() && root->MainCamera()->camera) mainCamera = root->MainCamera()->camera;
}

void Tracker::SetCenterObject(platform::GameObject* object) {
    TakeCamera();
    centerObject = object;
    // The centre is projected once, here. `OnUpdate` reads the stored point and does not follow
    // the object if it later moves on screen.
    if (object) centerAnchorPosition = DisplayPosition(ViewportPosition(object->Position()));
}

platform::Vec3 Tracker::PositionOffset() const {
    if (!rectTransform) return platform::Vec3(0.f);
    const platform::Vec2 size = rectTransform->Size();
    return {size.x / 2.f, size.y / 2.f, 0.f};
}

platform::Vec3 Tracker::ViewportPosition(const platform::Vec3& world) const {
    if (!mainCamera) return platform::Vec3(0.f);
    platform::Vec3 point = mainCamera->WorldToViewportPoint(world);
    if (point.z < 0.f) {
        point.x = -point.x;
        point.y = -point.y;
    }
    return point;
}

platform::Vec3 Tracker::DisplayPosition(const platform::Vec3& viewport) const {
    const platform::Vec2 screen = screenBoundRectransform ? screenBoundRectransform->Size() : platform::Vec2(0.f);
    const platform::Vec2 display =
        displayRectTransform ? displayRectTransform->AnchoredPosition() : platform::Vec2(0.f);
    // For a 1000 by 500 screen and a display anchored at (50, 20), viewport (0.5, 0.5) gives (450,
    // 230).
    return {screen.x * viewport.x - display.x, screen.y * viewport.y - display.y, 0.f};
}

platform::Vec2 Tracker::EdgePoint(const platform::Vec2& from) const {
    const platform::Vec2 size = displayRectTransform ? displayRectTransform->Size() : platform::Vec2(0.f);
    const float w = size.x;
    const float h = size.y;
    const platform::Vec2 centre{centerAnchorPosition.x, centerAnchorPosition.y};
    // Top, right, left, bottom: the first edge crossed wins.
    const std::array<std::pair<platform::Vec2, platform::Vec2>, 4> edges{{
        {{w, h}, {0.f, h}},
        {{w, h}, {w, 0.f}},
        {{0.f, 0.f}, {0.f, h}},
        {{0.f, 0.f}, {w, 0.f}},
    }};
    platform::Vec2 edge{0.f};
    for (const auto& [a, b] : edges) {
        platform::Vec2 crossing{0.f};
        if (Intersection::IsLineIntersection(from, centre, a, b, crossing)) {
            edge = crossing;
            break;
        }
    }
    const platform::Vec3 offset = PositionOffset();
    // The inner `max` keeps the upper bound from falling below the lower one, which `std::clamp`
    // does not allow. A width of 100 and a half size of 10 give 10 to 90; a half size of 120 gives
    // 120 for both.
    edge.x = std::clamp(edge.x, offset.x, std::max(offset.x, w - offset.x));
    edge.y = std::clamp(edge.y, offset.y, std::max(offset.y, h - offset.y));
    return edge;
}

void Tracker::OnUpdate() {
    if (!trackingTarget || !centerObject) return;
    // The arrow may be driven before it has ever been active long enough to start.
    TakeCamera();
    const platform::Vec3 viewport = ViewportPosition(trackingTarget->Position());
    const platform::Vec3 display = DisplayPosition(viewport);
    const float low = -kOffScreenMargin;
    const float high = 1.f + kOffScreenMargin;
    // With a margin of 0.1, a coordinate of 1.05 still counts as on screen and 1.15 does not.
    const bool offScreen = viewport.x > high || viewport.y > high || viewport.y < low || viewport.x < low;
    Node().SetActive(offScreen);
    if (!offScreen || !rectTransform) return;
    const platform::Vec2 edge = EdgePoint({display.x, display.y});
    // The display's y goes into z because the helper's angle is measured on the ground plane.
    const float angle =
        VectorUlti::GetAngleFromVector({centerAnchorPosition.x - edge.x, 0.f, centerAnchorPosition.y - edge.y}) -
        kArrowTurn;
    rectTransform->SetAnchoredPosition(edge);
    Node().SetLocalRotation(platform::Euler(0.f, 0.f, angle));
}

}  // namespace game
