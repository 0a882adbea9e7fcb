#pragma once

#include <vector>

#include "core/PlatformTypes.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace game {

class BloodController;
class Character;
class SkinChanger;

/// The death poses that stand in for dead bodies.
namespace DiePosers {

/// A death pose that stands in for a dead body.
class DiePoser : public platform::Component {
public:
    platform::Ref<platform::Animator> animator;
    std::vector<platform::Ref<SkinChanger>> skinCharacterControllers;
    std::vector<platform::Ref<BloodController>> bloodControllers;
    bool isFaceTowardsKiller = false;
    bool isHatUseGravity = false;
    std::vector<platform::GameObject*> joints;
    std::vector<platform::Vec3> connectedAnchor;
    std::vector<platform::Vec3> anchor;

    virtual void Initialize(Character* killer, Character& decedent);
    static DiePoser* SpawnDiePoser(Character* killer, Character& decedent);

protected:
    void Awake() override;
    void OnDestroy() override;

    platform::Ref<Character> decendent;
};

/// A death pose whose colliders are pushed by the killing hit.
class RagdollDiePoser : public DiePoser {
public:
    struct HitCollider {
        platform::Ref<platform::Collider> collider;
        float hitForce = 20.f;
        platform::Vec3 hitBend{0.f};

        float HitForce() const { return hitForce; }
        const platform::Vec3& HitBend() const { return hitBend; }
    };
    std::vector<HitCollider> hitColliders;

    void Initialize(Character* killer, Character& decedent) override;
};

/// A gunner's death pose, with blood from the head.
class GunnerDiePoser : public RagdollDiePoser {
public:
    platform::Ref<platform::Collider> head;
    platform::Ref<platform::ParticleSystem> bloodSplashFromHeadFx;

    void Initialize(Character* killer, Character& decedent) override;
};

}  // namespace DiePosers
}  // namespace game
