#pragma once

#include <vector>

#include "core/PlatformTypes.h"
#include "core/screen/UICanvas.h"
#include "platform/scene/Ref.h"
#include "ui/reward/RewardEndGame.h"

namespace game {

class ItemChest;

/// The chest room, opened in the lobby with three keys: each chest costs a key and pays coins; after a rewarded video
/// refills the keys, the first chest opened holds the prize of the visit. Keys left at closing are lost.
class PopupChestKey : public UICanvas {
public:
    static constexpr std::string_view kNoThanks = "NO THANKS";
    static constexpr std::string_view kDone = "DONE";
    static constexpr std::string_view kNotEnoughKey = "Not Enough Key";
    /// Keys that one video gives, and the videos after which only closing is offered.
    static constexpr int kKeysPerVideo = 3;
    static constexpr int kMaxVideos = 2;

    std::vector<platform::Ref<platform::GameObject>> listObjKeys;  ///< One mark per held key.
    std::vector<platform::Ref<ItemChest>> listChest;
    platform::Ref<platform::SpriteImage> imgIconReward;
    platform::Ref<platform::Button> btnVideo;
    platform::Ref<platform::Button> btnClose;
    platform::Ref<platform::Button> btnDone;

    /// Closing shows the lobby again.
    void Show(bool isShown, bool isHideMain = true) override;
    /// A new visit with `reward` as its prize.
    void Init(const RewardEndGame& reward);
    /// Marks and buttons after a chest was opened.
    void SetLayoutKey();
    void OnClickBtnVideo();
    /// Three more keys.
    void OnRewardedVideo(int x);
    /// Closes, losing every key held.
    void OnClickBtnClose();
    void OnClickBtnDone();

    const RewardEndGame& Prize() const { return reward; }
    int NumberWatchVideo = 0;  ///< Videos granted during this visit.
    bool IsOpenPrize = false;  ///< The prize came out of a chest during this visit.

private:
    void Awake() override;
    void SetClose(std::string_view label);

    platform::Text* txtClose = nullptr;
    RewardEndGame reward;
};

}  // namespace game
