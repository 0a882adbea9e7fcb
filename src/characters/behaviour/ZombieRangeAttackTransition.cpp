/*
 * Starts a ranged attack in one of two ways. A combat event stores its attacker and raises a flag,
 * which the next condition check consumes; otherwise a periodic search walks the level's cast.
 * Both ways hand the target to the attack behaviour before answering true, so the attack never
 * starts from here without one.
 */
#include "characters/behaviour/ZombieRangeAttackTransition.h"

#include "characters/Character.h"
#include "characters/behaviour/ChaseTransition.h"
#include "characters/behaviour/ZombieRangeAttackBehaviour.h"
#include "core/level/EnumUti.h"
#include "core/shared/EventBroker.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/LevelCast.h"
#include "weapons/ZombieRangeWeapon.h"
#include "weapons/data/ZombieRangeData.h"

namespace game {

ZombieRangeAttackTransition::ZombieRangeAttackTransition(CharacterBehaviour& start, ZombieRangeAttackBehaviour& end)
    : Transition(start, end), attack(&end) {
    if (EventBroker* broker = EventBroker::Instance()) {
        broker->OnCombat.Add(this, &ZombieRangeAttackTransition::OnCombatHandler);
    }
    // A random phase spreads the searches of many characters over different frames. It must stay
    // below `kSearchEvery`, or the remainder in the check would never match it.
    updateFrame = platform::Random().Range(0, kSearchEvery);
}

ZombieRangeAttackTransition::~ZombieRangeAttackTransition() = default;

bool ZombieRangeAttackTransition::IsConditionFullfilled() {
    if (isTriggerByEvent) {
        // Cleared before the attacker is looked up, so one event is answered once and a vanished
        // attacker does not block later searches.
        isTriggerByEvent = false;
        Character* attacker = triggerTarget.Get();
        // An attacker gone by now is not turned on.
        if (!attacker) return false;
        attack->SetTarget(&attacker->Node());
        return true;
    }
    // With phase 1 the search runs on frames 1, 4, 7 and so on.
    if (platform::Time::FrameCount() % kSearchEvery != updateFrame) return false;
    Character* target = FindTarget();
    if (!target) return false;
    attack->SetTarget(&target->Node());
    return true;
}

Character* ZombieRangeAttackTransition::FindTarget() const {
    const Character& self = Start().GetCharacter();
    // The weapon held now: a same-role change rebuilds the weapon but keeps this machine.
    const CharacterWeaponManager* weapons = self.GetCharacterWeaponManager();
    const auto* gun = dynamic_cast<const ZombieRangeWeapon*>(weapons ? weapons->GetWeapon() : nullptr);
    // A ranged killer holding another weapon has no range to search.
    if (!gun) return nullptr;
    const float range = gun->Data()->Range();
    for (Character* c : LevelCast()) {
        if (!EnumUti::IsHuman(c->GetRole()) || c == &self || !c->IsAlive() || !c->CanDie()) continue;
        if (platform::SqrDistance(c->Node().Position(), self.Node().Position()) > range * range) continue;
        // The obstruction test comes last, after the cheaper filters. The first match in cast
        // order wins, not the nearest.
        if (!ChaseTransition::IsObstructed(self, *c)) return c;
    }
    return nullptr;
}

void ZombieRangeAttackTransition::OnCombatHandler(Character& attacker, Character& victim) {
    if (victim.GetRole() != Role::NextBot || !attacker.CanDie()) return;
    const Character& self = Start().GetCharacter();
    // The victim itself reacts at any distance; others must have the attacker strictly inside
    // their hearing radius. A later event before the next check replaces the stored attacker.
    if (&victim != &self &&
        platform::Distance(attacker.Node().Position(), self.Node().Position()) >= self.HearingRadius()) {
        return;
    }
    triggerTarget = &attacker;
    isTriggerByEvent = true;
}

}  // namespace game
