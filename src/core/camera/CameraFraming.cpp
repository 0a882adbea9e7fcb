/*
 * Computes where the third-person camera may stand, using raycasts so that a wall shortens the
 * distance. The functions keep no state: the rig adds ForRole's values to its own offsets and
 * passes the sums to FramingPoint, while PullBackPoint serves the end-of-level pose alone.
 */
#include "core/camera/CameraFraming.h"

#include "characters/Role.h"
#include "core/Layers.h"
#include "platform/physics/Physics.h"

namespace game {

namespace {
constexpr int kSpecialBodyA = 13;  ///< Body templates of `ZombieA` that frame differently.
constexpr int kSpecialBodyB = 14;
constexpr float kFramingPullBack = 0.5f;  ///< World units kept from a wall, plus a tenth of the height offset.
constexpr float kFramingPullBackPerHeight = 0.1f;
}  // namespace

platform::Vec3 CameraFraming::PullBackPoint(const platform::Vec3& from, const platform::Vec3& offset, float lift) {
    const auto hit =
        platform::Physics::Raycast(from, offset, platform::Length(offset), platform::MaskOf(layers::kObstacle));
    const platform::Vec3 basePoint = hit ? hit->point : from + offset;
    return basePoint + platform::kUp * lift;
}

// The values are additions to the rig's own offsets, so the default of zeros leaves a role's
// framing unchanged. The body template matters for ZombieA only.
CameraFraming::RoleOffset CameraFraming::ForRole(Role role, int prefabIndex) {
    switch (role) {
        case Role::NextBot: return {1.75f, {0.65f, 0.f}};
        case Role::Green: return {1.f, {0.f, 0.f}};
        case Role::RangedZombie: return {1.f, {0.4f, -0.1f}};
        case Role::Monster: return {1.25f, {0.65f, 0.f}};
        case Role::RangedZombieB: return {2.75f, {0.4f, 0.3f}};
        case Role::RangedZombieC: return {2.25f, {0.5f, 1.25f}};
        case Role::ZombieA:
            if (prefabIndex == kSpecialBodyA) return {5.25f, {1.15f, 0.85f}};
            if (prefabIndex == kSpecialBodyB) return {2.75f, {0.2f, 0.6f}};
            return {2.75f, {0.8f, 0.6f}};
        default: return {};
    }
}

platform::Vec3 CameraFraming::FramingPoint(const platform::Vec3& pivot, const platform::Vec3& pivotRight,
                                           const platform::Vec2& bias, float distance, float heightOffset,
                                           const platform::Vec3& direction) {
    // heightOffset lengthens the distance backwards; the upward shift comes from bias.y.
    // `direction` should have unit length for these to be world units.
    const platform::Vec3 offset = platform::kUp * bias.y + pivotRight * bias.x - (distance + heightOffset) * direction;
    const float pullBack = kFramingPullBack + kFramingPullBackPerHeight * heightOffset;
    // The ray runs past the wanted point by the pull-back, so a wall just behind the camera also
    // moves it in. With heightOffset 1.5 the pull-back is 0.65, and a hit 5 units out puts the
    // camera at 4.35.
    const auto hit = platform::Physics::Raycast(pivot, offset, platform::Length(offset) + pullBack,
                                                platform::MaskOf(layers::kDefault, layers::kObstacle, layers::kDoor));
    if (hit) return hit->point - platform::Normalize(offset) * pullBack;
    return pivot + offset;
}

}  // namespace game
