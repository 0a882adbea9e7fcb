#pragma once

#include <memory>
#include <vector>

#include "core/PlatformTypes.h"
#include "core/audio/SoundManager.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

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
    /// Scattered pickups land this far from the prop, on the navigation mesh within `kScatterMeshReach`.
    static constexpr float kScatterDistance = 5.f;
    static constexpr float kScatterMeshReach = 15.f;
    /// The dropped pickup's jump onto its point.
    static constexpr float kDropJumpHeight = 10.f;
    static constexpr float kDropJumpSeconds = 1.f;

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

    void Scatter();
    void Drop(const CollectibleParameter* kind, const platform::Vec3& target);

    std::vector<Pose> poses;
};

}  // namespace game
