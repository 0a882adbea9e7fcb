#pragma once

#include <memory>

#include "core/PlatformTypes.h"
#include "core/screen/UICanvas.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/tween/Tween.h"

namespace game {

class DataRewardEndGame;

/// The end-of-level prize progress: the next prize, how many wins of it are done, and the reward dialog once they all
/// are.
class PopupShowRewards : public UICanvas {
public:
    static constexpr std::string_view kRateConfig = "config_show_rate_game";
    static constexpr int kRateConfigDefault = 1000;
    /// Game seconds of the fill and count-up, and before the reward dialog opens.
    static constexpr float kFillSeconds = 1.f;
    static constexpr float kDialogDelay = 1.f;

    platform::Ref<platform::SpriteImage> iconRewardBg;
    platform::Ref<platform::SpriteImage> iconReward;
    platform::Ref<platform::SpriteImage> imgProcessReward;
    platform::Ref<platform::Text> txtProcessReward;
    platform::Ref<platform::Text> txtCoinReward;
    std::shared_ptr<DataRewardEndGame> dataRewards;

    /// Opening counts one more win toward the prize.
    void Show(bool isShown, bool isHideMain = true) override;
    void SetupRewardEndGame();
    int PercentReward() const { return percentReward; }

private:
    platform::Routine OpenDialogSoon(size_t index);

    int percentReward = 0;
    int tmpPercent = 0;
    platform::Tween tweenCoin;
};

}  // namespace game
