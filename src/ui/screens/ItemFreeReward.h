#pragma once

#include <vector>

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/reward/RewardEndGame.h"

namespace game {

/// One milestone on the wheel's spin-count bar: reaching it unlocks its item and announces it.
class ItemFreeReward : public platform::Component {
public:
    /// Coins that a milestone's dialog pays, once its item is owned.
    static constexpr int kMilestoneCoins = 1000;

    platform::Ref<platform::SpriteImage> icon;
    platform::Ref<platform::Text> txtNumberSpin;
    platform::Ref<platform::SpriteImage> imgBg;
    std::vector<SpritePtr> listSprBg;  ///< [0] handed out or owned, [1] still to come.
    float WidthBar = 737.f;            ///< Canvas units of the bar.

    /// Lays the milestone out and hands its item out once the spins reach it.
    void Init(const RewardEndGame& data);
};

}  // namespace game
