#pragma once

#include "core/flow/FSMAction.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace game {

class GameManager;

/// Play: every character acts, pickups update, the clock runs down and the mid-level interstitial timer runs. The
/// player cannot die for the first seconds.
class IngameAction : public FSMAction {
public:
    /// Game seconds after entering during which the player cannot die.
    static constexpr float kSafeStartSeconds = 5.f;

    IngameAction(FSMState& owner, GameManager& gameManager) : FSMAction(owner), gameManager(&gameManager) {}
    void OnEnter() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;
    void OnExit() override;

    /// Bound to the pause button while play lasts.
    void PauseGame();
    /// Bound to the pause popup's resume button while play lasts.
    void ResumeGame();
    bool IsPaused() const { return isPaused; }

private:
    GameManager* gameManager;
    bool isPaused = false;
    platform::Task safeStart;         ///< The running start-of-play routine, hosted by the game root.
    platform::Object buttonHandlers;  ///< Owns the pause and resume handlers on the buttons, to detach exactly those.
};

}  // namespace game
