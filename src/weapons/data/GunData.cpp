#include "weapons/data/GunData.h"

#include <algorithm>

#include "core/flow/GameManager.h"
#include "core/level/EnumUti.h"
#include "core/level/LevelManager.h"

namespace game {

namespace {

/// At this display level a gun deals its data damage.
constexpr int32_t kFullDamageLevel = 21;
/// Display levels per step of the factor.
constexpr int32_t kLevelsPerStep = 5;
constexpr float kStep = 0.2f;
/// The factor never falls below this.
constexpr float kLeastShare = 0.2f;

/// Rounds toward minus infinity, as the factor's steps do past the full-damage level.
int32_t FloorDivide(int32_t value, int32_t divisor) {
    const int32_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

float GunData::Damage() const {
    GameManager* root = GameManager::Instance();
    const LevelManager* level = LevelManager::Instance();
    // Outside a level there is no player role to weigh against.
    if (!root || !level || EnumUti::IsGunner(level->playerRole)) return damage;
    const int32_t steps = FloorDivide(kFullDamageLevel - root->GetDataLevel().displayLevel, kLevelsPerStep);
    return std::max(damage - damage * float(steps) * kStep, damage * kLeastShare);
}

}  // namespace game
