/*
 * Looks through the level's characters for an armed threat that has this character in range. The
 * first one found becomes the dodger's target, and the agent's path is cleared before the switch
 * is reported. Without a level nothing is tested.
 */
#include "characters/movers/DodgeTransition.h"

#include "characters/Character.h"
#include "characters/movers/AIDodger.h"
#include "core/level/LevelManager.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/GameObject.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/Weapon.h"

namespace game {

DodgeTransition::DodgeTransition(CharacterBehaviour& start, AIDodger& end) : Transition(start, end), dodger(&end) {}

bool DodgeTransition::IsConditionFullfilled() {
    const LevelManager* level = LevelManager::Instance();
    if (!level) return false;
    Character& self = Start().GetCharacter();
    const platform::CharacterController* controller = self.GetCharacterController();
    // The weapon test allows for the body's scaled radius: 0.5 at a scale ratio of 2 gives 1.
    // Without a controller the body counts as a point.
    const float size = (controller ? controller->Radius() : 0.f) * self.ScaleRatio();
    const platform::Vec3 position = self.Node().Position();
    for (const auto& entry : level->Characters()) {
        Character* other = entry.Get();
        if (!other || other == &self || !other->IsAlive() || !other->CanKill()) continue;
        CharacterWeaponManager* manager = other->GetCharacterWeaponManager();
        Weapon* weapon = manager ? manager->GetWeapon() : nullptr;
        if (!weapon || !weapon->IsInRange(position, size)) continue;
        // Drops the path being walked, so that the dodge does not start on it.
        self.NavigationAgent().ResetPath();
        dodger->Target = other;
        // The level's order decides between several threats, not their distance.
        return true;
    }
    return false;
}

}  // namespace game
