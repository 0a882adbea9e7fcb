#pragma once

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/reward/RewardEndGame.h"

namespace game {

class PopupChestKey;

/// One chest of the chest room: a key opens it, and it shows what came out.
class ItemChest : public platform::Component {
public:
    platform::Ref<platform::Button> btnChest;
    platform::Ref<platform::SpriteImage> imgIconReward;
    platform::Ref<platform::GameObject> objRewardCoin;
    platform::Ref<platform::Text> txtAmountCoin;
    platform::Ref<platform::GameObject> objLight;

    /// Closed again, for a visit whose prize is `reward`.
    void Init(PopupChestKey& popup, const RewardEndGame& reward);
    /// Costs a key: coins, or the visit's prize once a video has refilled the keys.
    void OnClickBtnChest();

private:
    void Start() override;

    platform::Ref<PopupChestKey> popupChestKey;
    RewardEndGame _reward;
};

}  // namespace game
