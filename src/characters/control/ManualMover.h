#pragma once

#include "characters/control/MoveBehaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace game {

/// The player's locomotion: joystick walking relative to the view, look by drag, jump and gravity.
class ManualMover : public MoveBehaviour {
public:
    explicit ManualMover(Character& character);

    /// One step; only while the character can move.
    void Move() override;
    platform::Vec3 GetNextPosition() override;
    /// The camera rig's object.
    platform::Transform* CamTransform() const;

    /// The look pitch that a head pivot's local rotation stands for: degrees, positive upward, in [-180, 180).
    /// Euler angles read back in [0, 360), where a pivot raised by 20 degrees answers 340.
    static float PitchOf(const platform::Transform& pivot) {
        return -platform::DeltaAngle(0.f, pivot.LocalEulerAngles().x);
    }
    /// Look pitch in degrees, positive upward.
    float RotationY() const { return rotationY; }
    /// Yaw in degrees.
    float RotationX() const { return rotationX; }

    static constexpr float kJumpSpeed = 15.f;      ///< World units per second upward at the jump's start.
    static constexpr float kJumpDecay = 20.f;      ///< World units per second lost each second.
    static constexpr float kTurnRate = 20.f;       ///< Slerp factor per second toward the look angles.
    static constexpr float kObstacleRadius = 1.f;  ///< World units that computer characters keep away.

    /// A third-person look that nothing calls: the same yaw and pitch reading as in first person, the camera rig
    /// turning toward them and the body toward the yaw, a human's a few degrees further.
    void RotateTPS();

    /// Degrees that a human's body turns past the third-person yaw.
    static constexpr float kHumanYawLead = 5.f;

private:
    /// Reads this frame's look into `rotationX` and `rotationY`.
    void ReadLook();
    void RotateFPS();
    void Jump();

    platform::Ref<platform::GameObject> transform;
    platform::Ref<platform::GameObject> cameraTransform;  ///< The head pivot.
    float jumpSpeed = 0.f;                                ///< Upward world units per second left of a jump.
    float rotationY = 0.f;                                ///< Look pitch in degrees, positive upward.
    float rotationX = 0.f;                                ///< Yaw in degrees.
    platform::Vec3 nextPosition{0.f};                     ///< The last planar velocity handed to the controller.
};

}  // namespace game
