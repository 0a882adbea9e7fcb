/*
 * Ends an attack on distance first and on time second. A duration is drawn at construction and
 * again at each time-out. The check spends frame time as a side effect, so a derived condition
 * should reach it at most once per frame.
 */
#include "characters/behaviour/ReachOrTimeTransition.h"

#include "characters/Character.h"
#include "characters/behaviour/AttackBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Random.h"
#include "platform/scene/Time.h"
#include "weapons/CharacterWeaponManager.h"

namespace game {

ReachOrTimeTransition::ReachOrTimeTransition(AttackBehaviour& start, CharacterBehaviour& end, float leastTime,
                                             float mostTime)
    : Transition(start, end),
      time(platform::Random().Range(leastTime, mostTime)),
      attack(&start),
      leastTime(leastTime),
      mostTime(mostTime) {}

platform::GameObject* ReachOrTimeTransition::Target() const {
    return attack->Target();
}

const Weapon* ReachOrTimeTransition::HeldWeapon() const {
    const CharacterWeaponManager* weapons = Start().GetCharacter().GetCharacterWeaponManager();
    return weapons ? weapons->GetWeapon() : nullptr;
}

bool ReachOrTimeTransition::IsOutOfReachOrTime(const platform::GameObject& target, float range) {
    const Character& self = Start().GetCharacter();
    // Comparing squares avoids a root. A target exactly at `range` is still in reach.
    if (platform::SqrDistance(self.Node().Position(), target.Position()) > range * range) return true;
    // Runs only for a target in reach: an attack broken off with 0.4 s left hands those 0.4 s to
    // the next.
    time -= platform::Time::Delta();
    if (time > 0.f) return false;
    time = platform::Random().Range(leastTime, mostTime);
    return true;
}

}  // namespace game
