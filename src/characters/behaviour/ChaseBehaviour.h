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
    void Move() override;
    /// Toward the target while its object is active; else the body's own position.
    platform::Vec3 GetNextPosition();
    /// A mesh point two world units short of the target, on the chaser's side; the target's position without one.
    platform::Vec3 GetPosition() const;
    /// Within five world units the body turns itself toward `targetPosition`; further off the agent turns it.
    void HandleRotation(const platform::Vec3& targetPosition);

    /// Game time at which the chase began; written by the chase transition.
    float StartTime = 0.f;
    platform::Ref<Character> Target;

private:
    platform::Ref<platform::NavMeshAgent> navigationAgent;
    float ultiSpeed = 0.f;  ///< Fraction added to the speed.
};

}  // namespace game
