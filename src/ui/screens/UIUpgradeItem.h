#pragma once

#include "core/PlatformTypes.h"
#include "core/data/Stats.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace game {

class UIUpgrade;

/// One stat's upgrade: its level, and a price in coins, or a rewarded video when the coins fall short.
class UIUpgradeItem : public platform::Component {
public:
    Stats::Type statsType = Stats::Type::Speed;
    platform::Ref<platform::ParticleSystem> upgradeFX;
    platform::Ref<platform::Button> btnWatchVideo;
    platform::Ref<platform::Button> btnAction;
    platform::Ref<platform::Text> txtPrice;
    platform::Ref<platform::Text> txtLevel;
    UIUpgrade* panel = nullptr;  ///< Set by the panel at its creation.

    /// Level and price from the stored stats; the coin button when the price is affordable, else the video button.
    void Init();
    bool CanBuy() const;
    void UpgradeByGold();
    void WatchVideo();
    /// One level more, saved at once; every item of the panel refreshed.
    void Upgrade();
    int CurrentPrice() const { return currentPrice; }
    /// The stat's placement and coin label: "video_reward_upgrade_HP".
    std::string Placement() const;

private:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    int coinInitial = 0;
    int coinIncrease = 0;
    int currentPrice = 0;
    bool isInit = false;
};

}  // namespace game
