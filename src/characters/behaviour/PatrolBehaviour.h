#pragma once

#include "characters/behaviour/BaseBehaviour.h"
#include "characters/behaviour/PatrolWalk.h"
#include "platform/scene/Ref.h"

namespace game {

/// Walks from one random destination to the next over the navigation mesh, resting at each. Never attacks.
class PatrolBehaviour : public BaseBehaviour {
public:
    explicit PatrolBehaviour(Character& character);
    void DoBehaviour() override;
    void OnStart() override;
    void OnExit() override;

    bool IsRandomRestTime = false;
    float RestTime = 0.5f;  ///< Game seconds of a rest, or its most when random.

    void Move() override;
    /// Where the agent goes next; also picks a new destination once a rest is over.
    platform::Vec3 GetNextPosition();
    /// A navigation-mesh point 10 to 19 world units away.
    platform::Vec3 GetRandomPosition() const;
    bool IsResting() const;

private:
    PatrolWalk walk;
    platform::Ref<platform::NavMeshAgent> navigationAgent;
};

}  // namespace game
