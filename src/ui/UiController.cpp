/*
 * Opens the screens, popups and lens effects that the rest of the game asks for. Most screens go
 * through one helper, and those that show data get it from the same call; a screen whose reference
 * is not set is skipped. `Init` gives the lens a material of its own, which the clearing pulse and
 * the blood splash then animate in routines that write one value a frame.
 */
#include "ui/UiController.h"

#include <algorithm>

#include "characters/control/PlayerHUD.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/shared/Logger.h"
#include "core/shared/Yielders.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "ui/ingame/UILevelInfo.h"
#include "ui/popup/PopupRewardEndGame.h"
#include "ui/screens/LuckyWheel.h"
#include "ui/screens/PopupChestKey.h"
#include "ui/screens/ReloadGun.h"
#include "ui/screens/UiLose.h"
#include "ui/screens/UiMainLobby.h"
#include "ui/screens/UiShowRole.h"
#include "ui/screens/UiWin.h"
#include "ui/shop/ShopCharacter.h"
#include "ui/shop/UiShopEvent.h"

namespace game {

namespace {

constexpr std::string_view kTransparency = "_Transparency";
constexpr std::string_view kBlood = "_Blood";
// The lens pulse: the lens clears within the fade, stays clear until the phase ends, and comes back the same way.
constexpr float kLensFadeSeconds = 0.15f;
constexpr float kLensPhaseSeconds = 0.2f;

// `t` is clamped because the pulse runs longer than its fade: at 0.2 seconds, 0.2 / 0.15 is about
// 1.33 and has to count as 1.
float Lerp(float from, float to, float t) {
    return from + (to - from) * std::clamp(t, 0.f, 1.f);
}

// Shows a screen the way the registry opens every screen: on, and the lobby hidden meanwhile.
template <class T>
T* ShowScreen(const platform::Ref<T>& screen) {
    T* shown = screen.Get();
    // The result is null for an unset reference, which lets callers skip their `Init` in the same
    // test.
    if (shown) shown->Show(true, true);
    return shown;
}

}  // namespace

void UiController::Init() {
    platform::GameObject* lens = nextBotLens.Get();
    platform::Renderer* image = lens ? lens->GetInChildren<platform::Renderer>(true) : nullptr;
    // Leaving here keeps `lenMaterial` empty, and the lens effects then write nothing.
    if (!image || !image->GetMaterial()) return;
    // The lens writes its pulse into its own copy, never into the shared asset.
    lenMaterial = image->GetMaterial()->Clone();
    image->SetMaterial(lenMaterial);
}

void UiController::OpenUiWin(int gold) {
    if (UiWin* win = ShowScreen(uiWin)) win->Init(gold);
}

void UiController::OpenUiLose() {
    ShowScreen(uiLose);
}

void UiController::OpenUiShowRole() {
    ShowScreen(uiShowRole);
}

void UiController::OpenPopupReward(const RewardEndGame& reward, TypeDialogReward type) {
    PopupRewardEndGame* dialog = popupRewardEndGame.Get();
    // A dialog that is already up keeps its reward; the second request is dropped.
    if (!dialog || dialog->IsShow()) return;
    dialog->Show(true, true);
    dialog->Init(reward, type);
}

void UiController::OpenLuckyWheel() {
    ShowScreen(luckeyWheel);
}

void UiController::OpenPopupChestKey(const RewardEndGame& reward) {
    if (PopupChestKey* chest = ShowScreen(popupChestKey)) chest->Init(reward);
}

void UiController::OpenShopEvent() {
    UiShopEvent* shop = shopEvent.Get();
    if (!shop) return;
    shop->Init();
    shop->Show(true, true);
    // The shop's back button brings the lobby back.
    if (uiMainLobby) uiMainLobby->Show(false, true);
}

void UiController::OpenShopCharacter() {
    ShowScreen(shopCharater);
}

void UiController::OpenLoading(bool isLoading) {
    if (loading) loading->SetActive(isLoading);
}

void UiController::ShowPlayerHUD() {
    PlayerHUD* hud = playerHUD.Get();
    if (!hud) return;
    hud->Init();
    hud->Show(true, true);
}

void UiController::OpenReloadGunMinigame() {
    const GameManager* root = GameManager::Instance();
    // The delayed opening comes through here as well, so a match that ends during the delay does
    // not get the panel.
    if (!root || root->GameStateController().CurrentGameState != GameState::IN_GAME) return;
    if (ReloadGun* panel = ShowScreen(reloadGunMinigame)) panel->Init();
}

void UiController::DelayOpenReloadGunMinigame() {
    // The lambda captures nothing and takes `self` as a parameter: a coroutine copies its
    // parameters into its frame, whereas captures would be lost with the temporary lambda at the
    // end of this statement. The lens routines below do the same.
    StartRoutine([](UiController* self) -> platform::Routine {
        co_await Yielders::Get(kReloadPanelDelay);
        self->OpenReloadGunMinigame();
    }(this));
}

void UiController::ShowNextBotLens() {
    // Both values are reset, so traces of an earlier pulse or splash do not show when the lens
    // comes back.
    if (lenMaterial) {
        lenMaterial->SetFloat(kBlood, 0.f);
        lenMaterial->SetFloat(kTransparency, kLensRestTransparency);
    }
    if (nextBotLens) nextBotLens->SetActive(true);
}

void UiController::HideNextBotLens() {
    if (nextBotLens) nextBotLens->SetActive(false);
}

void UiController::AttackLenFX() {
    StartRoutine([](UiController* self) -> platform::Routine {
        float t = 0.f;
        co_await platform::NextFrame();
        // The lens clears over 0.15 seconds and holds until 0.2; at 0.1 seconds a third of the
        // resting transparency is left.
        for (;;) {
            t += platform::Time::Delta();
            self->SetLensTransparency(Lerp(kLensRestTransparency, 0.f, t / kLensFadeSeconds));
            if (t >= kLensPhaseSeconds) break;
            co_await platform::NextFrame();
        }
        // The overshoot counts towards the way back, so slow frames do not stretch the pulse: a
        // phase that ended at 0.23 seconds starts the next one at 0.03.
        t -= kLensPhaseSeconds;
        if (t >= kLensPhaseSeconds) co_return;
        for (;;) {
            // The wait comes first here, because this frame's delta is already in `t` and would be
            // added twice.
            co_await platform::NextFrame();
            t += platform::Time::Delta();
            self->SetLensTransparency(Lerp(0.f, kLensRestTransparency, t / kLensFadeSeconds));
            if (t >= kLensPhaseSeconds) co_return;
        }
    }(this));
}

void UiController::SplashBloodFX() {
    StartRoutine([](UiController* self) -> platform::Routine {
        Logger::Log("Splash blooh");
        float t = 0.f;
        co_await platform::NextFrame();
        while (t < kLensFadeSeconds) {
            t += platform::Time::Delta();
            self->SetLensBlood(t / kLensFadeSeconds);
            co_await platform::NextFrame();
        }
        // Unlike the pulse above, the fall starts from zero and drops the overshoot of the rise.
        t = 0.f;
        while (t < kLensFadeSeconds) {
            t += platform::Time::Delta();
            self->SetLensBlood(1.f - t / kLensFadeSeconds);
            co_await platform::NextFrame();
        }
        // The last falling step can pass below zero, as 1 - 0.16 / 0.15 gives about -0.07, so the
        // value is settled at exactly 0.
        self->SetLensBlood(0.f);
    }(this));
}

void UiController::ActiveTutHand(bool) {}

void UiController::ActivePopupNotiNoInternet(bool isActive) {
    // The object is touched only when its state differs, so repeating the same request has no
    // effect.
    if (popupNotiNoInternet && popupNotiNoInternet->IsActiveSelf() != isActive)
        popupNotiNoInternet->SetActive(isActive);
}

void UiController::ActiveTutorial(bool isActive) {
    if (objTutorial) objTutorial->SetActive(isActive);
}

void UiController::SetLensTransparency(float value) {
    if (lenMaterial) lenMaterial->SetFloat(kTransparency, value);
}

void UiController::SetLensBlood(float value) {
    if (lenMaterial) lenMaterial->SetFloat(kBlood, value);
}

}  // namespace game
