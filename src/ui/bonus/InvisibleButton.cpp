/*
 * Trades a rewarded video for invisibility and then hides the button.
 */
#include "ui/bonus/InvisibleButton.h"

#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "platform/scene/GameObject.h"
#include "services/ads/RewardedRequest.h"
#include "ui/bonus/BonusGrants.h"

namespace game {

void InvisibleButton::Apply() {
    const platform::Ref<InvisibleButton> self(this);
    RewardedRequest::Ask(
        [self](int) {
            // The grant does not depend on the button, so it goes through even if the button is
            // gone by now; only hiding needs self.
            if (Character* player = BonusGrants::Player()) BonusGrants::GrantInvisibility(*player);
            if (LevelManager* level = LevelManager::Instance()) level->ResetTimeShowAd();
            if (self) self->Node().SetActive(false);
        },
        kPlacement);
}

}  // namespace game
