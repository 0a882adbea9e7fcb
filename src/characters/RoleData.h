#pragma once

#include <vector>

#include "characters/Skill.h"
#include "platform/math/Color.h"
#include "platform/scene/Template.h"

namespace game {

namespace DiePosers {
class DiePoser;
}  // namespace DiePosers
class WeaponUser;

/// A role's data asset; the game root holds one per role value. The weapon data kinds add their weapon's values.
class RoleData {
public:
    virtual ~RoleData() = default;

    std::vector<Skill> skill;                                   ///< Animation variants.
    std::vector<platform::TemplateOf<WeaponUser>> weaponUsers;  ///< The role's weapon models.
    platform::TemplateOf<DiePosers::DiePoser> diePoser;
    platform::Color color{1.f};
    float speed = 0.f;          ///< World units per second.
    float turningSpeed = 0.f;   ///< Degrees per second.
    float maxHP = 0.f;          ///< Hit points.
    float ultiSpeed = 0.f;      ///< Fraction added to the speed while chasing.
    float hearingRadius = 0.f;  ///< World units within which computer characters notice others.

    /// Seconds after an attack start before the next.
    virtual float CoolDownInterval() const { return coolDownInterval; }

    const std::vector<Skill>& GetSkill() const { return skill; }
    const platform::Color& GetColor() const { return color; }
    float Speed() const { return speed; }
    float TurningSpeed() const { return turningSpeed; }
    float HearingRadius() const { return hearingRadius; }
    float MaxHP() const { return maxHP; }
    float UltiSpeed() const { return ultiSpeed; }
    const std::vector<platform::TemplateOf<WeaponUser>>& WeaponUsers() const { return weaponUsers; }
    const platform::TemplateOf<DiePosers::DiePoser>& GetDiePoser() const { return diePoser; }
    /// An index into `weaponUsers` that does not repeat until every index has been drawn.
    int GetIdWeaponRandom();

private:
    float coolDownInterval = 0.f;
    std::vector<int> listIdWeaponRandom;
};

/// Role data without weapon values.
class EmptyData : public RoleData {};

}  // namespace game
