#pragma once

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/reward/RewardEndGame.h"

namespace game {

/// One slot's view on the wheel: its icon and, for coins, the amount.
class RewardLuckyWheel : public platform::Component {
public:
    platform::Ref<platform::SpriteImage> iconReward;
    platform::Ref<platform::Text> txtNumberCoin;

    void Init(const DataRewardLuckyWheel& data);

private:
    /// The icon and the label stay upright while the wheel turns.
    void LateUpdate() override;
};

}  // namespace game
