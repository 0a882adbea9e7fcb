#pragma once

#include <cstdint>

#include "core/PlatformTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace game {

class PlayerHUD;
class PopupChestKey;
class PopupChooseRole;
class PopupRewardEndGame;
class PopupShowRewards;
class ReloadGun;
class ShopCharacter;
class UILevelInfo;
class UIPauseGame;
class UIUpgrade;
class UiLeaderBoardIngame;
class UiLose;
class UiMainLobby;
class UiShopEvent;
class UiShowRole;
class UiTop;
class UiWin;
class LuckyWheel;
struct RewardEndGame;
enum class TypeDialogReward : int32_t;

/// The one screen registry of the master scene, held by the game root: every screen, popup and in-play control object.
class UiController : public platform::Component {
public:
    /// "_Transparency" of the resting lens.
    static constexpr float kLensRestTransparency = 0.6f;
    /// Game seconds before the reload panel opens when delayed.
    static constexpr float kReloadPanelDelay = 0.5f;

    platform::Ref<UiMainLobby> uiMainLobby;
    platform::Ref<UiLose> uiLose;
    platform::Ref<UiWin> uiWin;
    platform::Ref<ShopCharacter> shopCharater;
    platform::Ref<UiShowRole> uiShowRole;
    platform::Ref<UiTop> uiTop;
    platform::Ref<UiLeaderBoardIngame> uiLeaderboard;
    platform::Ref<PopupRewardEndGame> popupRewardEndGame;
    platform::Ref<PopupChestKey> popupChestKey;
    platform::Ref<LuckyWheel> luckeyWheel;
    platform::Ref<platform::GameObject> loading;  ///< The loading overlay.
    platform::Ref<platform::GameObject> objTutHand;
    platform::Ref<PopupShowRewards> popupShowRewards;
    platform::Ref<UILevelInfo> levelInfoDisplay;
    platform::Ref<PopupChooseRole> popupChooseRole;
    platform::Ref<UIUpgrade> uiUpgrade;
    platform::Ref<platform::GameObject> popupNotiNoInternet;
    platform::Ref<platform::Button> pauseButton;
    platform::Ref<UIPauseGame> uiPauseGame;
    platform::Ref<PlayerHUD> playerHUD;
    platform::Ref<ReloadGun> reloadGunMinigame;
    platform::Ref<UiShopEvent> shopEvent;
    /// The in-play controls: on at the pre-start and on resume, off at a level's end and on pause.
    platform::Ref<platform::GameObject> canvasController;
    platform::Ref<platform::GameObject> objJoyStick;
    platform::Ref<platform::GameObject> objTutorial;
    platform::Ref<platform::GameObject> crosshair;
    /// The player's touch controls; on while the state is `IN_GAME`.
    platform::Ref<platform::GameObject> playerControllerCanvas;
    /// The coin bar; on in the lobby.
    platform::Ref<platform::GameObject> uiCoin;
    platform::Ref<platform::GameObject> nextBotLens;

    /// Gives the lens its own material.
    void Init();
    void OpenUiWin(int gold);
    void OpenUiLose();
    void OpenUiShowRole();
    /// Nothing while the reward dialog is shown.
    void OpenPopupReward(const RewardEndGame& reward, TypeDialogReward type);
    void OpenPopupChestKey(const RewardEndGame& reward);
    void OpenLuckyWheel();
    void OpenShopEvent();
    void OpenShopCharacter();
    void OpenLoading(bool isLoading);
    void ShowPlayerHUD();
    /// Only during play.
    void OpenReloadGunMinigame();
    void DelayOpenReloadGunMinigame();
    void ShowNextBotLens();
    void HideNextBotLens();
    /// The lens pulse of a killer player's attack.
    void AttackLenFX();
    void SplashBloodFX();
    void ActiveTutHand(bool isActive);
    void ActivePopupNotiNoInternet(bool isActive);
    void ActiveTutorial(bool isActive);

private:
    void SetLensTransparency(float value);
    void SetLensBlood(float value);

    MaterialPtr lenMaterial;
    int lenTranparencyID = 0;
    int lenBloodID = 0;
};

}  // namespace game
