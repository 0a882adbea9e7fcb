#pragma once

#include "characters/behaviour/BaseBehaviour.h"
#include "platform/scene/Ref.h"

namespace game {

/// Runs after a target over the navigation mesh at the role's chase speed, stepping the weapon.
class ChaseBehaviour : public BaseBehaviour {
public:
    explicit ChaseBehaviour(Character& character);
    void DoBehaviour() override;
    void OnStart() override;
    void OnExit() override;

    /// Game time at which the chase began; written by the chase transition.
    float StartTime = 0.f;
    platform::Ref<Character> Target;

private:
    platform::Ref<platform::NavMeshAgent> navigationAgent;
    float ultiSpeed = 0.f;  ///< Fraction added to the speed.
};

}  // namespace game
