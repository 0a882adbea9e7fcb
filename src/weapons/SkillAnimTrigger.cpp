/*
 * Passes the hit frame of an attack clip from the animator to the weapon that the character holds.
 */
#include "weapons/SkillAnimTrigger.h"

#include "characters/Character.h"
#include "characters/look/SkinChanger.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/Weapon.h"

namespace game {

namespace {

// Must match the event name in the clips, or no hit frame arrives.
constexpr std::string_view kAttackFrameEvent = "OnAttackFrame";

}  // namespace

void SkillAnimTrigger::Awake() {
    if (platform::Animator* animator = Node().Get<platform::Animator>()) {
        animator->OnClipEvent(kAttackFrameEvent).Add(this, &SkillAnimTrigger::OnAttackFrame);
    }
}

void SkillAnimTrigger::OnAttackFrame() {
    // Looked up at each event, so a swapped weapon is found; a missing link drops the event.
    const SkinChanger* skin = skinCharacter.Get();
    const Character* character = skin ? skin->GetCharacter() : nullptr;
    const CharacterWeaponManager* manager = character ? character->GetCharacterWeaponManager() : nullptr;
    if (Weapon* weapon = manager ? manager->GetWeapon() : nullptr) weapon->OnAttackFrame();
}

}  // namespace game
