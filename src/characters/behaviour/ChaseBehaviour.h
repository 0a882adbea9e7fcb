#pragma once

#include "characters/behaviour/BaseBehaviour.h"
#include "characters/behaviour/ChaseTarget.h"
#include "platform/scene/Ref.h"

namespace game {

/// Runs after a target over the navigation mesh at the role's chase speed, stepping the weapon.
class ChaseBehaviour : public BaseBehaviour, public ChaseTarget {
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

    /// A mesh point `stopShort` world units short of `target` on the chaser's side, sampled within `reach`; the
    /// target's position without one.
    static platform::Vec3 GoalNear(const Character& chaser, const Character& target, float stopShort, float reach);
    /// Within `faceDistance` world units the body turns itself toward `targetPosition`, a share of the way each
    /// frame; further off the agent turns it.
    static void TurnToward(Character& chaser, platform::NavMeshAgent& agent, const platform::Vec3& targetPosition,
                           float faceDistance);

private:
    platform::Ref<platform::NavMeshAgent> navigationAgent;
    float ultiSpeed = 0.f;  ///< Fraction added to the speed.
};

}  // namespace game
