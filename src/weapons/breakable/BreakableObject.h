#pragma once

#include <memory>
#include <vector>

#include "core/PlatformTypes.h"
#include "core/audio/SoundManager.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {
class BoxCollider;
class NavMeshObstacle;
}  // namespace platform

namespace game {

class CollectibleParameter;

/// A breakable prop with pieces, a sound and pickups to scatter. It counts as intact while its collider is on.
class BreakableObject : public platform::Component {
public:
    /// Game seconds before a broken piece shrinks away, and how long it shrinks.
    static constexpr float kShrinkDelay = 3.f;
    static constexpr float kShrinkSeconds = 1.5f;

    SoundManager::BreakableObjectSound breakSound = SoundManager::BreakableObjectSound::pots;
    /// Centre of the explosion force.
    platform::Ref<platform::GameObject> breakingPosition;
    std::vector<platform::Ref<platform::Rigidbody>> pieces;
    float force = 300.f;
    float radius = 20.f;  ///< World units.
    /// Scattered one each, in order, on breaking.
    std::vector<std::shared_ptr<CollectibleParameter>> collectibleParameters;
    platform::Ref<platform::BoxCollider> boxCollider;
    platform::Ref<platform::NavMeshObstacle> navMeshObstacle;
    platform::Ref<platform::AudioSource> audioSource;

    bool IsIntact() const;
    /// Breaks from below the impact point.
    virtual void Break(const platform::Vec3& impactPosition);
    /// Shrinks a broken piece away.
    virtual void ScaleToZero(platform::Rigidbody& piece);
    /// Breaks after `seconds` of game time; for the caller to run.
    platform::Routine DelayedBreak(platform::Vec3 impactPosition, float seconds);
    /// Intact again: collider and obstacle on, every piece back in its place, still and kinematic.
    void Reset();

protected:
    void Awake() override;
    void OnEnable() override;
    /// Breaks once per enabling, from `breakingPosition`.
    void BreakPlainly();

private:
    struct Pose {
        platform::Vec3 position;
        platform::Quat rotation;
        platform::Vec3 scale;
    };

    /// The drop list, one each, on a ring in whole-degree steps.
    void Scatter();

    std::vector<Pose> poses;
};

}  // namespace game
