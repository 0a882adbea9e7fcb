#pragma once

#include <vector>

#include "core/flow/FSMAction.h"

namespace game {

class Character;
class GameManager;

/// The countdown before play: the camera zooms to the player's head, the panels and banner appear, and only the player
/// and the computer-driven humans act.
class PreStartAction : public FSMAction {
public:
    /// Game seconds of the countdown.
    static constexpr float kCountDownSeconds = 2.f;

    PreStartAction(FSMState& owner, GameManager& gameManager) : FSMAction(owner), gameManager(&gameManager) {}
    void OnEnter() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;
    void OnExit() override;
    /// Gives the living killers among `characters` the plain look.
    virtual void TransformCharactersToZombie(const std::vector<Character*>& characters);
    /// Nothing calls it. On a tutorial level the living cast among `characters` can die and hides its shield; on any
    /// other level it cannot die and shows it.
    void ModifyAliveCharacters(const std::vector<Character*>& characters);

protected:
    GameManager* gameManager;
    float timeCountDownLeft = 0.f;  ///< Game seconds.
};

}  // namespace game
