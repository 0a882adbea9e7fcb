/*
 * Decides whom a melee killer may kill and carries the kill out: sound and blood first, then the
 * kill, the ragdoll and the push. A killer of the player is also held still until a delayed call
 * frees it.
 */
#include "weapons/ZombieWeapon.h"

#include "characters/Character.h"
#include "characters/death/RagdollController.h"
#include "core/audio/SoundManager.h"
#include "core/level/EnumUti.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "weapons/WeaponEffects.h"

namespace game {

bool ZombieWeapon::CanKill(Character& victim) {
    return EnumUti::IsHuman(victim.GetRole()) && victim.CanDie() && IsInRange(victim.Node().Position(), victim.Size());
}

void ZombieWeapon::Execute(Character& victim) {
    SoundManager* sound = SoundManager::Instance();
    if (sound && victim.audioSource) sound->PlayDeadSound(true, *victim.audioSource);
    RagdollController* ragdoll = victim.GetRagdollController();
    if (platform::Rigidbody* head = ragdoll ? ragdoll->Head() : nullptr) {
        // Points from the killer to the head, so the splash faces away from the killer: from (0,
        // 0, 0) to a head at (0, 1.5, 2) it is (0, 1.5, 2).
        const platform::Vec3 facing = head->Node().Position() - character->Node().Position();
        weapon_effects::SplashBlood(head->Node().Position(), platform::LookRotation(facing), &victim.Node(),
                                    kBloodSize);
    }
    character->Kill(victim);
    if (ragdoll) ragdoll->SetRagdollActive(true);
    victim.SetCanMove(false);
    if (platform::Rigidbody* bone = weapon_effects::FirstBone(victim)) {
        // Up and forward in equal parts: a forward of (0, 0, 1) gives (0, 1, 1), a push at 45
        // degrees.
        bone->AddForce(character->Node().Forward() + platform::kUp, platform::ForceMode::Impulse);
    }
    if (!victim.IsPlayer()) return;
    // The killer stands over the player for a moment, also while the game is paused.
    character->SetCanMove(false);
    character->SetPosition(character->Node().Position());
    // The callback holds the character and not this weapon, which a role change within the 0.6
    // seconds would replace.
    platform::Ref<Character> killer = character;
    platform::tween::DelayedCall(*character, kStandAfterPlayerKill, [killer] {
        if (Character* alive = killer.Get()) alive->SetCanMove(true);
    }).SetRealTime();
}

AttackType ZombieWeapon::ShouldAIAttack() {
    const bool ownerIsNextBot = character->GetRole() == Role::NextBot;
    // The filter returns true for bodies that may be attacked. It turns away a `NextBot` only when
    // the holder is one as well.
    return FirstInReach(
        [ownerIsNextBot](const Character& c) { return !(ownerIsNextBot && c.GetRole() == Role::NextBot); });
}

}  // namespace game
