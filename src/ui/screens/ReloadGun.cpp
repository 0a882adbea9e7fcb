/*
 * Plays a timed reload bar and, at its end, refills the player's gun and closes the panel. Init
 * starts a routine that raises value from 0 towards 1 and moves the cursor and the bar; Update
 * watches value and does the refill once it reaches 1.
 */
#include "ui/screens/ReloadGun.h"

#include <algorithm>

#include "characters/Character.h"
#include "core/audio/SoundManager.h"
#include "core/level/LevelManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/RaycastWeapon.h"

namespace game {

namespace {

/// The gunner roles whose gun the panel refills; `GunnerF` is not among them.
bool RefillsFor(Role role) {
    switch (role) {
        case Role::Gunner:
        case Role::GunnerG:
        case Role::GunnerB:
        case Role::GunnerE:
        case Role::GunnerC:
        case Role::GunnerD: return true;
        default: return false;
    }
}

}  // namespace

void ReloadGun::Init() {
    // Cleared before the routine starts, so a value left from an earlier run cannot end this one
    // at once.
    value = 0.f;
    PlaceCursor(0.f);
    StartRoutine(Run(this, kRunSeconds));
}

void ReloadGun::PlaceCursor(float progress) {
    if (!cursor || !leftSpot || !rightSpot) return;
    const platform::Vec3 left = leftSpot->Position();
    // Moves in a straight line between the two spots: 0 is the left one, 0.5 the middle and 1 the
    // right one.
    cursor->SetPosition(left + (rightSpot->Position() - left) * progress);
}

platform::Routine ReloadGun::Run(platform::Ref<ReloadGun> self, float duration) {
    float elapsed = 0.f;
    co_await platform::NextFrame();
    // The panel can vanish during a wait, so the reference is tested again after each one.
    while (self) {
        elapsed += platform::Time::Delta();
        self->value = elapsed / duration;
        // The last frame can overshoot, for example 1.05, so the cursor is capped while value
        // itself is left to pass 1 for Update.
        self->PlaceCursor(std::min(self->value, 1.f));
        if (self->progressImage) self->progressImage->SetLocalScale({self->value, 1.f, 1.f});
        if (elapsed >= duration) break;
        co_await platform::NextFrame();
    }
    if (!self) co_return;
    // Brings the bar back to exactly full after such an overshoot.
    if (self->progressImage) self->progressImage->SetLocalScale({1.f, 1.f, 1.f});
    self->PlaceCursor(1.f);
}

void ReloadGun::Update() {
    if (value < 1.f) return;
    const LevelManager* level = LevelManager::Instance();
    Character* player = level ? level->Player() : nullptr;
    // Other roles get no refill, but the sound and the closing below still follow.
    if (player && RefillsFor(player->GetRole())) {
        const CharacterWeaponManager* weapons = player->GetCharacterWeaponManager();
        // The cast gives null for a missing weapon or one of another kind, and the refill is
        // skipped.
        if (auto* gun = dynamic_cast<RaycastWeapon*>(weapons ? weapons->GetWeapon() : nullptr))
            gun->ReloadMagazine(0.f);
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayGunReloadSound();
    // Reset so that a further Update does not repeat the sound and the closing.
    value = 0.f;
    OnBackPressed();
}

void ReloadGun::OnDisable() {
    // Ends a run still in progress, which would otherwise go on raising value on a disabled panel.
    StopAllRoutines();
}

}  // namespace game
