/*
 * On each update makes the player of the level captured at construction attack, and does nothing
 * once that level or its player is gone.
 */
#include "core/flow/actions/CounterStrikeInGameAction.h"

#include "characters/Character.h"
#include "core/level/LevelManager.h"

namespace game {

CounterStrikeInGameAction::CounterStrikeInGameAction(FSMState& owner)
    : FSMAction(owner), levelManager(LevelManager::Instance()) {}

void CounterStrikeInGameAction::OnUpdate() {
    LevelManager* level = levelManager.Get();
    if (Character* player = level ? level->Player() : nullptr) player->Attack();
}

}  // namespace game
