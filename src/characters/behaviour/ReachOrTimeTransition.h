#pragma once

#include "characters/behaviour/Transition.h"

namespace platform {
class GameObject;
}

namespace game {

class AttackBehaviour;
class Weapon;

/// The end of a computer character's attack that each kind of attack shares: its target out of the weapon's reach, or
/// the attack's time up. The time keeps its remainder when the attack ends otherwise.
class ReachOrTimeTransition : public Transition {
public:
    float time = 0.f;  ///< Game seconds left.

protected:
    /// `leastTime` and `mostTime` bound the game seconds an attack lasts, drawn anew after each time-out.
    ReachOrTimeTransition(AttackBehaviour& start, CharacterBehaviour& end, float leastTime, float mostTime);

    /// The attack's target; null once it is destroyed.
    platform::GameObject* Target() const;
    /// The weapon the attacker holds, or null.
    const Weapon* HeldWeapon() const;

    /// True when `target` lies beyond `range` world units, or the time is up; counts the time down otherwise.
    bool IsOutOfReachOrTime(const platform::GameObject& target, float range);

private:
    AttackBehaviour* attack;
    float leastTime;
    float mostTime;
};

}  // namespace game
