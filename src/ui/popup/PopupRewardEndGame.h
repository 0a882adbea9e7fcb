#pragma once

#include "core/PlatformTypes.h"
#include "core/screen/UICanvas.h"
#include "platform/scene/Ref.h"
#include "ui/reward/RewardEndGame.h"

namespace game {

/// The reward dialog: one prize, paid on a claim or after a rewarded video. Every payment advances the end-of-level
/// prize, whoever opened the dialog.
class PopupRewardEndGame : public UICanvas {
public:
    static constexpr std::string_view kLoseItConfig = "next_reward_end_game_user_lose_it";

    platform::Ref<platform::SpriteImage> imgIcon;
    platform::Ref<platform::Button> btnVideo;
    platform::Ref<platform::Button> btnClose;
    platform::Ref<platform::Button> btnClaim;
    platform::Ref<platform::Button> btnX2;
    platform::Ref<platform::Text> txtCoinReplace;
    platform::Ref<platform::GameObject> objParentRewards;

    /// Shows `reward`; `LUCKY_WHEEL` offers claim and x2, `END_GAME` a video and close.
    void Init(const RewardEndGame& reward, TypeDialogReward type);
    /// The end-of-level video.
    void OnClickBtnVideo();
    /// Without the video; the prize moves on when the remote setting says so.
    void OnClickBtnClose();
    /// Pays the prize: coins for an owned item or a coin prize, else the item unlocked and equipped.
    void OnRewardedVideo(int x);
    /// The next end-of-level prize, from no progress.
    void SetupNextReward();
    void ActiveReward();
    const RewardEndGame& Reward() const { return _reward; }

private:
    void Awake() override;
    void OnClickBtnX2();

    RewardEndGame _reward;
};

}  // namespace game
