#pragma once

#include "core/PlatformTypes.h"
#include "core/screen/UICanvas.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace game {

/// The lobby screen: the play button and level label, and the ways into the wheel, the shops, the settings and the
/// gift box.
class UiMainLobby : public UICanvas {
public:
    /// Coins of the gift box when it gives no item: [min, max).
    static constexpr int kGiftGoldMin = 200;
    static constexpr int kGiftGoldMax = 1000;
    /// Of a draw in [0, 100), this or more tries an item.
    static constexpr int kGiftItemThreshold = 80;

    platform::Ref<platform::Button> btnHide;  ///< The play button.
    platform::Ref<platform::Button> btnLuckySpin;
    platform::Ref<platform::Button> btnSkin;
    platform::Ref<platform::Button> btnShop;  ///< The event shop.
    platform::Ref<platform::Button> btnSetting;
    platform::Ref<platform::Button> btnGift;
    platform::Ref<platform::RectTransform> txtBtnPlay;  ///< The play button's label.
    platform::Ref<platform::GameObject> AnimationLeft;
    platform::Ref<platform::GameObject> AnimationRight;
    platform::Ref<platform::Text> txtCurrentLevel;

    platform::Button* BtnPlay() const { return btnHide.Get(); }

    /// The level label, and the play label larger on the first level.
    void Init();
    /// `Init` follows whenever the screen is shown.
    void Show(bool isShown, bool isHideMain = true) override;
    /// Brings the lobby's buttons in, once the camera has reached the level overview.
    void ActiveMainLobby();
    /// The play button: once a level has reported in, starts it, hides the lobby and plays the start click.
    void OnClickBtnPlay();
    void OnClickBtnSpin();
    void OnClickBtnShopEvent();
    void OnClickBtnSetting();
    /// Asks for a video behind the waiting overlay; the gift follows it.
    void OnClickBtnGift();
    /// Hides the gift box for the run and pays an item (one time in five, while any is left) or coins.
    void OnRewardGift(int);
    /// A random skin or hat that is still locked and not a wheel prize; -1 when none is left.
    int GetIdSkin() const;
    int GetIdHat() const;
    void OnClickShopSkin();
    void OnClickBtnImposter();
    void ShowAniHide();
    void Hack();

private:
    void Start() override;

    platform::Task giftRequest;
};

}  // namespace game
