#pragma once

#include <limits>

#include "characters/behaviour/CharacterBehaviour.h"
#include "core/PlatformTypes.h"
#include "platform/math/Math.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace game {

/// Something that moves a body one step at a time and reports standing still and moving.
class IMovable {
public:
    virtual ~IMovable() = default;
    virtual platform::Event<Character&>& StandingStill() = 0;
    virtual platform::Event<Character&>& Moving() = 0;
    virtual void Move() = 0;
};

/// A behaviour whose step is a movement by `GetNextPosition`.
class MoveBehaviour : public CharacterBehaviour, public IMovable {
public:
    explicit MoveBehaviour(Character& character);

    platform::Event<Character&> OnStandingStill;
    platform::Event<Character&> OnMoving;
    bool IsMoveByDistance = false;

    void DoBehaviour() override {}
    platform::Event<Character&>& StandingStill() override { return OnStandingStill; }
    platform::Event<Character&>& Moving() override { return OnMoving; }
    /// The planar velocity of this step, world units per second.
    virtual platform::Vec3 GetNextPosition() = 0;
    void Move() override;
    void SetMovingState(bool isMoving);
    void SpawnSmoke(const platform::Vec3& position);
    /// `nextMovePosition` minus the body's position.
    platform::Vec3 GetMoveDistance(const platform::Vec3& nextMovePosition) const;

protected:
    platform::Ref<platform::CharacterController> characterController;
    float lastProducedSmokeTime = std::numeric_limits<float>::lowest();  ///< Game seconds.
    platform::Vec3 previousPosition{0.f};
};

}  // namespace game
