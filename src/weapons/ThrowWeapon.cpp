/*
 * On the attack frame, throws at the first scanned human that can die, aiming at its position at
 * that moment.
 */
#include "weapons/ThrowWeapon.h"

#include "characters/Character.h"
#include "core/level/EnumUti.h"
#include "platform/scene/GameObject.h"
#include "weapons/BulletCollisionHandler.h"

namespace game {

void ThrowWeapon::OnAttackFrame() {
    Weapon::OnAttackFrame();
    KillDetectedCharacters();
}

void ThrowWeapon::KillDetectedCharacters() {
    for (const platform::Ref<Character>& entry : scan.Characters()) {
        Character* victim = entry.Get();
        if (!victim || !EnumUti::IsHuman(victim->GetRole()) || !victim->CanDie()) continue;
        Execute(*victim);
        // Ends the search after one throw; without it each remaining human would get a projectile
        // too.
        return;
    }
}

void ThrowWeapon::Execute(Character& victim) {
    const platform::Vec3 target = victim.Node().Position();
    Launch(target).ThrowTo(target);
}

}  // namespace game
