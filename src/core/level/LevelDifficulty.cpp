/*
 * Evaluates a stat at the current display level, or at level 1 without a game manager.
 */
#include "core/level/LevelDifficulty.h"

#include "core/flow/GameManager.h"

namespace game {

float LevelDifficulty::LevelStats::GetValue() const {
    const GameManager* gameManager = GameManager::Instance();
    return GetValue(gameManager ? gameManager->GetDataLevel().displayLevel : 1);
}

}  // namespace game
