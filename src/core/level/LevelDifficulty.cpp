#include "core/level/LevelDifficulty.h"

#include <algorithm>

#include "core/flow/GameManager.h"

namespace game {

float LevelDifficulty::LevelStats::GetValue(int level) const {
    const int counted = std::max(level, 1);
    return std::min(value + increasingValue * float(counted - 1), maxValue);
}

float LevelDifficulty::LevelStats::GetValue() const {
    const GameManager* gameManager = GameManager::Instance();
    return GetValue(gameManager ? gameManager->GetDataLevel().displayLevel : 1);
}

}  // namespace game
