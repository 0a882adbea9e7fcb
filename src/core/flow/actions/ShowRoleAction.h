#pragma once

#include "core/flow/FSMAction.h"

namespace game {

class GameManager;

/// The level starts (roles, cast, difficulty, clock) and the role screen shows before the countdown.
class ShowRoleAction : public FSMAction {
public:
    /// Game seconds that the role screen stays before the countdown.
    static constexpr float kShowSeconds = 2.f;

    ShowRoleAction(FSMState& owner, GameManager& gameManager) : FSMAction(owner), gameManager(&gameManager) {}
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    GameManager* gameManager;
    float time = 0.f;  ///< Game seconds since entering.
};

}  // namespace game
