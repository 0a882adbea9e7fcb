#pragma once

#include <limits>

#include "characters/behaviour/CharacterBehaviour.h"
#include "core/PlatformTypes.h"
#include "platform/math/Math.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace game {

class CharacterWeaponManager;

/// A behaviour that moves the body: it reports standing still and moving, and leaves movement puffs.
class BaseBehaviour : public CharacterBehaviour {
public:
    explicit BaseBehaviour(Character& character);

    platform::Event<Character&> OnStandingStill;
    platform::Event<Character&> OnMoving;
    /// Set false by patrol and chase; nothing reads it.
    bool IsMoveByDistance = true;

    /// Each kind's frame step calls this first.
    void DoBehaviour() override {}
    /// Records where the body stood before the move.
    virtual void Move();
    void SetMovingState(bool isMoving);
    void SpawnSmoke(const platform::Vec3& position);
    /// `nextMovePosition` minus the body's position.
    platform::Vec3 GetMoveDistance(const platform::Vec3& nextMovePosition) const;

protected:
    platform::Ref<platform::CharacterController> characterController;
    platform::Vec3 previousPosition{0.f};
    float lastProducedSmokeTime = std::numeric_limits<float>::lowest();  ///< Game seconds.
    platform::Ref<CharacterWeaponManager> weaponManager;
};

}  // namespace game
