#pragma once

#include <vector>

#include "core/PlatformTypes.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace game {

class BloodController;
class Character;
class SkinChanger;

/// A death pose that stands in for a dead body.
class DiePoser : public platform::Component {
public:
    platform::Animator* animator = nullptr;
    std::vector<SkinChanger*> skinCharacterControllers;
    std::vector<BloodController*> bloodControllers;
    bool isFaceTowardsKiller = false;
    bool isHatUseGravity = false;
    std::vector<platform::GameObject*> joints;
    std::vector<platform::Vec3> connectedAnchor;
    std::vector<platform::Vec3> anchor;

    virtual void Initialize(Character* killer, Character& decedent);
    static DiePoser* SpawnDiePoser(Character* killer, Character& decedent);

protected:
    Character* decendent = nullptr;
};

/// A death pose whose colliders are pushed by the killing hit.
class RagdollDiePoser : public DiePoser {
public:
    struct HitCollider {
        platform::Collider* collider = nullptr;
        float hitForce = 20.f;
        platform::Vec3 hitBend{0.f};
    };
    std::vector<HitCollider> hitColliders;
};

/// A gunner's death pose, with blood from the head.
class GunnerDiePoser : public RagdollDiePoser {
public:
    platform::Collider* head = nullptr;
    platform::ParticleSystem* bloodSplashFromHeadFx = nullptr;
};

}  // namespace game
