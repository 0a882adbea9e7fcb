#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {
class GameObject;
}

namespace game {

/// A weapon model's pose in the hand and in front of the camera while scoped, and the 0.2 s moves between them.
class PresetPositioner : public platform::Component {
public:
    /// Seconds of a scope move.
    static constexpr float kMoveSeconds = 0.2f;
    /// Degrees of the main camera's view out of and in the scope.
    static constexpr float kWideFov = 60.f;
    static constexpr float kScopeFov = 25.f;

    platform::Vec3 presetPosition{0.f};
    platform::Quat presetRotation{1.f, 0.f, 0.f, 0.f};
    platform::Vec3 presetScale{1.f};
    platform::Vec3 scopePosition{0.f};  ///< Local to the main camera.
    platform::Quat scopeRotation{1.f, 0.f, 0.f, 0.f};
    bool canSet = false;    ///< The hand pose is applied when the component is enabled.
    bool isLocally = true;  ///< The hand pose is local to the parent, else in world space.

    /// Applies the hand pose when `canSet`, and remembers the parent as the hand.
    void Place();
    /// Takes the model's current pose as the hand pose.
    void SetPosition();
    void MoveToScope();
    void MoveOutScope();
    /// Back in the hand at once, out of the scope.
    void Reset();
    bool IsScope() const { return isScope; }

private:
    void OnEnable() override { Place(); }
    static platform::Routine Move(platform::Ref<PresetPositioner> self, bool toScope);
    static void SetScopeState(bool scoped, float fov);

    platform::Ref<platform::GameObject> handParent;
    bool isScope = false;
};

}  // namespace game
