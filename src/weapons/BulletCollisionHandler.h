#pragma once

#include "platform/physics/TriggerListener.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

namespace platform {
class SphereCollider;
}

namespace game {

class Character;

/// On a killer projectile: when its trigger touches a prop, a wall, the ground or a body, a blast of radius 5 breaks
/// props, stops at walls and damages humans.
class BulletCollisionHandler : public platform::Component, public platform::TriggerListener {
public:
    /// World units of the blast.
    static constexpr float kBlastRadius = 5.f;
    /// Colliders one blast looks at, at most.
    static constexpr size_t kBlastColliders = 8;
    /// The share of a blast the player takes.
    static constexpr float kPlayerShare = 0.5f;
    /// The thrower's arc: seconds, world units of height, and the rest after landing.
    static constexpr float kArcSeconds = 0.75f;
    static constexpr float kArcHeight = 3.f;
    static constexpr float kArcRestSeconds = 0.2f;

    platform::Ref<platform::GameObject> emitter;  ///< The firing character's object.
    platform::Ref<platform::SphereCollider> m_collider;
    float Damage = 0.f;  ///< Hit points one blast takes from a human.
    platform::Template hitFX;

    /// Flies in a high arc to `target`, tumbling.
    void ThrowTo(const platform::Vec3& target);
    /// The blast at the projectile's place.
    void Explode();

private:
    void OnTriggerEnter(platform::Collider& other) override;
    void Strike(Character& victim);
    void SpawnHitFX();
    static platform::Routine Arc(platform::Ref<BulletCollisionHandler> self, platform::Vec3 target);
};

}  // namespace game
