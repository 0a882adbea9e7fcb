#pragma once

#include "core/flow/actions/PreStartAction.h"

namespace game {

/// The countdown after a rewarded revive: the player back at its death point.
class ReviveAction : public PreStartAction {
public:
    ReviveAction(FSMState& owner, GameManager& gameManager) : PreStartAction(owner, gameManager) {}
    void OnEnter() override;
    void OnExit() override;
};

}  // namespace game
