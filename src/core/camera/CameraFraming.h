#pragma once

#include <cstdint>

#include "platform/math/Math.h"

namespace game {

enum class Role : int32_t;

/// Where the camera rig's third-person poses stand: the pull-back at the level's end and the framing behind a head.
class CameraFraming {
public:
    /// What a role adds to the framing: world units of height, and the sideways and upward bias.
    struct RoleOffset {
        float height = 0.f;
        platform::Vec2 bias{0.f};
    };

    /// `offset` away from `from`, cut short where it meets layer "Obstacle", then `lift` world units up.
    static platform::Vec3 PullBackPoint(const platform::Vec3& from, const platform::Vec3& offset, float lift);
    /// `prefabIndex` is the body template, which tells the big zombies apart.
    static RoleOffset ForRole(Role role, int prefabIndex);
    /// Behind `pivot` along `direction` and biased up and to its right; pulled in front of walls, obstacles and
    /// doors.
    static platform::Vec3 FramingPoint(const platform::Vec3& pivot, const platform::Vec3& pivotRight,
                                       const platform::Vec2& bias, float distance, float heightOffset,
                                       const platform::Vec3& direction);
};

}  // namespace game
