/*
 * Pays out a won level and moves on to the next. Init sets up the amounts and clears hasActed; the
 * two buttons then compete for that flag, and whichever payout sets it first wins. Plain collect
 * pays at once, while the multiplied one waits for the video's callback and pays in OnRewardVideo.
 * Both end in GoToLobby, which closes the screen after a short delay and loads the level.
 */
#include "ui/screens/UiWin.h"

#include <fmt/format.h>

#include "core/audio/SoundManager.h"
#include "core/data/Profile.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/shared/Yielders.h"
#include "core/util/Helper.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "services/ads/RewardedRequest.h"
#include "services/shell/PopupRateGame.h"
#include "ui/screens/ForceBar.h"

namespace game {

namespace {

constexpr std::string_view kShowRate = "showRate";
constexpr std::string_view kCollectAnalytic = "end_game";
constexpr std::string_view kVideoAnalytic = "video_reward_end_game";
constexpr std::string_view kInterstitialPlacement = "end_game_win";

void PlayReward() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundReward();
}

}  // namespace

void UiWin::Awake() {
    if (btnCollectGold) btnCollectGold->onClick.Add(this, [this] { OnClickBtnNoThank(); });
    if (btnX3Coin) btnX3Coin->onClick.Add(this, [this] { OnClickBtnX3Coin(); });
}

void UiWin::Init(int levelGold) {
    gold = levelGold;
    hasActed = false;
    const LevelManager* level = LevelManager::Instance();
    // A normal level with 50 coins is labelled +150, a special one +250; the bar's value replaces
    // this ratio once a video pays out.
    ratioBonus = level && level->IsSpecialLevel() ? kRatioBonusSpecial : kRatioBonusNormal;
    if (objFx) objFx->SetActive(false);
    if (txtCoin) txtCoin->SetText(fmt::format("收集 {0}", gold));
    if (txtCoinBonus) txtCoinBonus->SetText(fmt::format("+{0}", gold * ratioBonus));
    if (btnX3Coin) btnX3Coin->Node().SetActive(true);
    if (btnCollectGold) btnCollectGold->interactable = true;

    const GameManager* game = GameManager::Instance();
    const int displayLevel = game ? game->GetDataLevel().displayLevel : 0;
    if (platform::Preferences::Int(kShowRate) == 0 &&
        (displayLevel == kFirstRateLevel || displayLevel == kLastRateLevel)) {
        StartRoutine(AskForRating());
        // At display level 4 the flag stays 0, so the prompt can come back at level 7; there it is
        // stored at once, before the delayed prompt opens.
        if (displayLevel == kLastRateLevel) platform::Preferences::SetInt(kShowRate, 1);
    }
    StartRoutine(ShowFx());
}

// Redrawn each frame because the bar's value moves while it runs: value 4 with 50 coins reads
// +200.
void UiWin::Update() {
    if (txtValue && forceBar) txtValue->SetText(fmt::format("+{0}", forceBar->GetValue() * gold));
}

void UiWin::OnClickBtnNoThank() {
    if (hasActed) return;
    hasActed = true;
    if (GameManager* game = GameManager::Instance()) game->GetProfile().AddGold(gold, std::string(kCollectAnalytic));
    if (btnCollectGold) btnCollectGold->interactable = false;
    PlayReward();
    const GameManager* game = GameManager::Instance();
    StartRoutine(GoToLobby(!game || game->GetDataLevel().displayLevel != kNoInterstitialLevel));
}

void UiWin::OnClickBtnX3Coin() {
    if (hasActed) return;
    // hasActed stays false until the reward arrives, so plain collect still works if no video is
    // watched. The bar is stopped first because OnRewardVideo reads its value later.
    if (forceBar) forceBar->StopRunning();
    const platform::Ref<UiWin> self = this;
    RewardedRequest::Ask(
        [self](int x) {
            if (UiWin* screen = self.Get()) screen->OnRewardVideo(x);
        },
        std::string(Helper::VideoX3GoldEndGame));
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void UiWin::OnRewardVideo(int x) {
    if (x <= 0 && !IsShow()) return;
    // Plain collect may have paid while the video request was open; the reward is then dropped so
    // that the coins are not added twice.
    if (hasActed) return;
    hasActed = true;
    if (btnX3Coin) btnX3Coin->Node().SetActive(false);
    if (btnCollectGold) btnCollectGold->interactable = false;
    // With no bar, the ratio from Init stands.
    ratioBonus = forceBar ? forceBar->GetValue() : ratioBonus;
    if (GameManager* game = GameManager::Instance()) {
        game->GetProfile().AddGold(ratioBonus * gold, std::string(kVideoAnalytic));
    }
    PlayReward();
    StartRoutine(GoToLobby(false));
}

platform::Routine UiWin::ShowFx() {
    co_await Yielders::Get(kFxDelay);
    if (objFx) objFx->SetActive(true);
}

platform::Routine UiWin::AskForRating() {
    co_await Yielders::Get(kRatePromptDelay);
    if (PopupRateGame* prompt = PopupRateGame::Instance()) prompt->Show();
}

platform::Routine UiWin::GoToLobby(bool isInterstitial) {
    co_await Yielders::Get(kLeaveDelay);
    // The routine runs on this screen, and closing deactivates it, so the game root finishes the road.
    GameManager* game = GameManager::Instance();
    OnBackPressed();
    if (!game) co_return;
    if (isInterstitial) game->ShowInterAdsEndGame(std::string(kInterstitialPlacement));
    game->LoadLevel();
}

}  // namespace game
