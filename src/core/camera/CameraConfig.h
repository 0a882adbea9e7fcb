#pragma once

namespace game {

/// Look settings, a data asset held by the game root.
class CameraConfig {
public:
    /// Scope view scales both sensitivities by this.
    static constexpr float kScopeSensitivityScale = 0.4f;

    float sensitivityX = 50.f;  ///< Degrees of yaw per percent of screen dragged.
    float sensitivityY = 3.6f;  ///< Degrees of pitch per percent of screen dragged.
    float minimumY = -90.f;     ///< Lowest pitch of the head pivot, degrees.
    float maximumY = 22.f;      ///< Highest pitch, degrees.
    bool isScope = false;       ///< A gun's scope view is active.

    float SensitivityX() const { return isScope ? sensitivityX * kScopeSensitivityScale : sensitivityX; }
    float SensitivityY() const { return isScope ? sensitivityY * kScopeSensitivityScale : sensitivityY; }
    float MinimumY() const { return minimumY; }
    float MaximumY() const { return maximumY; }
    void SetScope(bool scope) { isScope = scope; }
};

}  // namespace game
