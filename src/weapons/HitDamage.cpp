/*
 * Works out the damage of one blow, counting an upgrade as 0 while there is no player data.
 */
#include "weapons/HitDamage.h"

#include <algorithm>

#include "characters/Character.h"
#include "core/data/PlayerDataManager.h"

namespace game {

namespace {

float Upgrade(Stats::Type type) {
    const PlayerDataManager* data = PlayerDataManager::Instance();
    return data ? data->GetStats().GetValue(type) : 0.f;
}

}  // namespace

float DamageUpgrade() {
    return Upgrade(Stats::Type::Damage);
}

float HitDamage(float amount, const Character& owner, const Character& victim, float playerShare) {
    if (victim.IsPlayer()) {
        // The share comes before the armour: 20 at a share of 0.5 against armour 3 gives 7, not
        // 8.5.
        amount = amount * playerShare - Upgrade(Stats::Type::Armor);
    } else if (owner.IsPlayer()) {
        amount += Upgrade(Stats::Type::Damage);
    }
    return std::max(amount, 0.f);
}

}  // namespace game
