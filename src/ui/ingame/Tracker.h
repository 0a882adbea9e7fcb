#pragma once

#include "core/PlatformTypes.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

/// An arrow at the edge of the display that points from the player toward a target off screen.
class Tracker : public platform::Component {
public:
    /// A target this far past the screen's edges, as a share of it, is off screen.
    static constexpr float kOffScreenMargin = 0.1f;

    platform::Ref<platform::Camera> mainCamera;
    /// Its size stands for the whole screen.
    platform::Ref<platform::RectTransform> screenBoundRectransform;
    /// Where arrows are placed.
    platform::Ref<platform::RectTransform> displayRectTransform;
    platform::Ref<platform::RectTransform> rectTransform;
    /// The arrows' origin in display units, taken when the centre is set.
    platform::Vec3 centerAnchorPosition{0.f};

    platform::GameObject* CenterObject() const { return centerObject.Get(); }
    void SetCenterObject(platform::GameObject* object);
    platform::GameObject* TrackingTarget() const { return trackingTarget.Get(); }
    void SetTrackingTarget(platform::GameObject* object) { trackingTarget = object; }
    /// Half the arrow's size, which keeps it wholly inside the display.
    platform::Vec3 PositionOffset() const;

    /// Places and turns the arrow, or hides it while the target is on screen.
    void OnUpdate();
    /// Where a viewport point lies in display units.
    platform::Vec3 DisplayPosition(const platform::Vec3& viewport) const;
    /// The viewport point of a world point, mirrored when it lies behind the camera.
    platform::Vec3 ViewportPosition(const platform::Vec3& world) const;
    /// Where the segment from `from` to the centre leaves the display, kept inside by the arrow's half size.
    platform::Vec2 EdgePoint(const platform::Vec2& from) const;

private:
    void Start() override;
    /// The camera rig's camera, when none was set.
    void TakeCamera();

    platform::Ref<platform::GameObject> centerObject;
    platform::Ref<platform::GameObject> trackingTarget;
};

}  // namespace game
