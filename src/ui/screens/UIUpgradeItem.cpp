/*
 * Sells one level of a stat for coins or for a rewarded video. Init works out the price from the
 * stored level and shows the button that fits the player's gold. Both ways of paying end in
 * Upgrade, which raises the stat and refreshes the whole panel, or this item alone if it has no
 * panel.
 */
#include "ui/screens/UIUpgradeItem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "core/audio/SoundManager.h"
#include "core/data/PlayerDataManager.h"
#include "core/data/Profile.h"
#include "core/flow/GameManager.h"
#include "core/util/Helper.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "services/ads/RewardedRequest.h"
#include "ui/screens/UIUpgrade.h"

namespace game {

namespace {

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace

// The same text labels the coin spending and the video request, so both can be traced to the stat.
std::string UIUpgradeItem::Placement() const {
    return fmt::format(fmt::runtime(Helper::VideoRewardUpgrade), ToString(statsType));
}

void UIUpgradeItem::Start() {
    if (const GameManager* game = GameManager::Instance()) {
        coinInitial = game->CoinInitial();
        coinIncrease = game->CoinIncrease();
    }
    if (btnAction)
        btnAction->onClick.Add(this, [this] {
            UpgradeByGold();
            PlayClick();
        });
    if (btnWatchVideo)
        btnWatchVideo->onClick.Add(this, [this] {
            WatchVideo();
            PlayClick();
        });
    // Set only after the coin values are read: an OnEnable before this point would price the item
    // from zeros, so it does nothing and Start calls Init itself.
    isInit = true;
    Init();
}

void UIUpgradeItem::OnEnable() {
    if (isInit) Init();
}

void UIUpgradeItem::Init() {
    // Worked in 64 bits and held within an int, so that no stored level, however large, makes a price wrap round
    // to one below nothing.
    const int64_t level = GameManager::GetStats().GetStat(statsType);
    if (txtLevel) txtLevel->SetText(fmt::format("LV{0}", level + 1));
    // With a start price of 100 and a step of 50, a stored level of 3 costs 100 + 3 * 50 = 250,
    // and the label above reads LV4.
    currentPrice =
        int(std::clamp<int64_t>(int64_t(coinInitial) + level * coinIncrease, 0, std::numeric_limits<int>::max()));
    if (txtPrice) txtPrice->SetText(std::to_string(currentPrice));
    const bool canBuy = CanBuy();
    if (btnAction) btnAction->Node().SetActive(canBuy);
    if (txtPrice) txtPrice->Node().SetActive(canBuy);
    if (btnWatchVideo) btnWatchVideo->Node().SetActive(!canBuy);
}

bool UIUpgradeItem::CanBuy() const {
    const PlayerDataManager* data = PlayerDataManager::Instance();
    return data && data->GetGold() >= currentPrice;
}

void UIUpgradeItem::UpgradeByGold() {
    // Checked again at the tap, since gold may have changed since Init chose the buttons.
    if (!CanBuy()) return;
    if (GameManager* game = GameManager::Instance()) game->GetProfile().AddGold(-currentPrice, Placement());
    Upgrade();
}

void UIUpgradeItem::WatchVideo() {
    // The answer arrives later, when the item may be gone, so the callback holds a Ref and looks
    // the item up again instead of capturing this.
    const platform::Ref<UIUpgradeItem> self = this;
    RewardedRequest::Ask(
        [self](int x) {
            UIUpgradeItem* item = self.Get();
            // A video that ends after the item was hidden gives no upgrade.
            if (x > 0 && item && item->Node().IsActiveInHierarchy()) item->Upgrade();
        },
        Placement());
}

void UIUpgradeItem::Upgrade() {
    GameManager::GetStats().Upgrade(statsType);
    if (platform::ParticleSystem* fx = upgradeFX.Get()) {
        // Stopped first, so that a quick second upgrade restarts the effect from its beginning.
        fx->Stop(true, true);
        fx->Play();
    }
    // Coins spent here can put the other items out of reach, so their buttons need a refresh too.
    if (panel)
        panel->InitAll();
    else
        Init();
}

void UIUpgradeItem::OnDestroy() {
    if (btnAction) btnAction->onClick.Clear();
}

}  // namespace game
