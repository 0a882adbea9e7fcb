/*
 * Places one milestone along the spin bar and, when the stored spin count has reached it, opens
 * the reward popup and unlocks the item. LuckyWheel::Init calls it when the wheel opens and after
 * a spin, so it has to be repeatable.
 */
#include "ui/screens/ItemFreeReward.h"

#include "core/data/PlayerDataManager.h"
#include "core/flow/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "ui/UiController.h"
#include "ui/reward/RewardIcon.h"
#include "ui/screens/LuckyWheel.h"

namespace game {

namespace {

/// Canvas units of the milestone above the bar's line.
constexpr float kMilestoneHeight = 10.f;

}  // namespace

void ItemFreeReward::Init(const RewardEndGame& data) {
    if (txtNumberSpin) txtNumberSpin->SetText(std::to_string(data.NumberWin));
    PlayerDataManager* store = PlayerDataManager::Instance();
    if (!store) return;
    bool isOwned = store->GetUnlockSkin(data.Type, data.Id);
    // A count beyond the milestone qualifies too, so a milestone that was passed earlier is still
    // handed out.
    const bool isReached = store->GetNumberWatchVideoSpin() >= data.NumberWin;
    if (!isOwned && isReached) {
        RewardEndGame reward;
        reward.Type = data.Type;
        reward.Id = data.Id;
        reward.NumberCoinReplace = kMilestoneCoins;
        const GameManager* game = GameManager::Instance();
        if (UiController* ui = game ? game->GetUiController() : nullptr) {
            ui->OpenPopupReward(reward, TypeDialogReward::LUCKY_WHEEL);
        }
        // The stored unlock is what stops the next Init from announcing the same item again.
        store->SetUnlockSkin(data.Type, data.Id);
        isOwned = true;
    }
    if (imgBg && listSprBg.size() >= 2) imgBg->sprite = listSprBg[!isOwned && !isReached ? 1 : 0];
    if (icon) icon->sprite = RewardIcon::CoinIcon();
    if (auto* rect = Node().Get<platform::RectTransform>()) {
        // The position is proportional to the spin count: 10 of 20 spins on a bar 737 wide gives x
        // = 368.5.
        rect->SetAnchoredPosition(
            {WidthBar * float(data.NumberWin) / float(LuckyWheel::kMilestoneSpins), kMilestoneHeight});
    }
}

}  // namespace game
