/*
 * Sells a bigger magazine for a rewarded video and points a hand at the button until its first
 * use. Start reads from the preferences whether the hand is still wanted, OnEnable restarts its
 * clock and Update advances it. The reward callback does the real work: it grows and fills the
 * gun, ends the hint and hides the button.
 */
#include "ui/bonus/BuffMagazineButton.h"

#include <algorithm>
#include <cmath>

#include "characters/Character.h"
#include "core/level/LevelManager.h"
#include "platform/scene/GameObject.h"
#include "services/ads/RewardedRequest.h"
#include "ui/bonus/BonusGrants.h"
#include "ui/bonus/SuggestionHand.h"
#include "weapons/CharacterWeaponManager.h"
#include "weapons/RaycastWeapon.h"

namespace game {

// The growth is rounded down and capped: 7 bullets give 2.8, so 9 in all, while 30 give 12, cut to
// 10, so 40. Sizes below 3 do not grow.
int BuffMagazineButton::BiggerMagazine(int size) {
    return size + int(std::floor(std::min(kGrowth * float(size), float(kMaxExtraBullets))));
}

void BuffMagazineButton::Start() {
    showSuggestion = SuggestionHand::IsWanted(kSuggestionKey);
}

void BuffMagazineButton::OnEnable() {
    current_time = kFirstHintClock;
    if (suggestHand) suggestHand->SetActive(false);
}

void BuffMagazineButton::Update() {
    if (showSuggestion) SuggestionHand::Tick(current_time, suggestHand);
}

void BuffMagazineButton::Apply() {
    const platform::Ref<BuffMagazineButton> self(this);
    RewardedRequest::Ask(
        [self](int) {
            // Player and gun are looked up at the reward, not at the click, since either may have
            // changed meanwhile.
            Character* player = BonusGrants::Player();
            CharacterWeaponManager* weapons = player ? player->GetCharacterWeaponManager() : nullptr;
            auto* gun = weapons ? dynamic_cast<RaycastWeapon*>(weapons->GetWeapon()) : nullptr;
            // Without a gun in hand at the reward there is nothing to grow.
            if (!gun || !self) return;
            gun->SetMaxBulletCount(BiggerMagazine(gun->MaxBulletCount()));
            // Filling comes after the new maximum is set, because it reads that maximum back.
            gun->SetCurrentBulletCount(gun->MaxBulletCount());
            if (LevelManager* level = LevelManager::Instance()) level->ResetTimeShowAd();
            SuggestionHand::Dismiss(kSuggestionKey, self->showSuggestion);
            self->Node().SetActive(false);
        },
        kPlacement);
}

}  // namespace game
