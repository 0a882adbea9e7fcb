#pragma once

#include "core/PlatformTypes.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace game {

class Character;

/// A pet that follows its owner over the navigation mesh, keeping behind it.
class PetController : public platform::Component {
public:
    /// Degrees a pet turns at most per frame; a fixed step, not scaled by frame time.
    static constexpr float kMaxTurnPerFrame = 10.f;

    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::NavMeshAgent> navigationAgent;
    float radiusBehindOwner = 3.f;  ///< World units.
    float speed = 8.f;              ///< The pet's own lowest speed, world units per second.
    float offsetTimeDelay = 2.f;    ///< Game seconds.

    void Init(Character& owner);
    int Id() const { return id; }
    void SetId(int newId) { id = newId; }
    /// World units per second: the owner's speed, or the pet's own when that is higher.
    float Speed() const;
    platform::Animator* GetAnimator() const { return animator.Get(); }

private:
    void Awake() override;
    void Update() override;
    /// The spot behind the owner, picked anew every `offsetTimeDelay` seconds.
    platform::Vec3 Offset();

    platform::Ref<Character> owner;
    int id = -1;
    platform::Ref<platform::GameObject> transPlayer;
    platform::Vec3 offsetLastPosition{0.f};
    float offsetTimeCounter = 0.f;
    platform::Vec3 target{0.f};
};

}  // namespace game
