/*
 * Runs the choice between retry and revive after a lost level. Show resets the screen and starts a
 * tween that fills the window image; when it is full, the revive button goes away. Retry reloads
 * the level at once, while a revive passes through OnReward and a short routine before play
 * resumes. Both paths share hasActed, so the first to set it shuts out the other until the next
 * Show.
 */
#include "ui/screens/UiLose.h"

#include "core/audio/SoundManager.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/shared/Yielders.h"
#include "core/util/Helper.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/SpriteImage.h"
#include "services/ads/RewardedRequest.h"

namespace game {

namespace {

constexpr std::string_view kInterstitialPlacement = "end_game_lose";

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

int DisplayLevel() {
    const GameManager* game = GameManager::Instance();
    return game ? game->GetDataLevel().displayLevel : 0;
}

}  // namespace

void UiLose::Awake() {
    if (btnRetry) btnRetry->onClick.Add(this, [this] { OnClickBtnRetry(); });
    if (btnRevive) btnRevive->onClick.Add(this, [this] { OnClickBtnRevive(); });
}

void UiLose::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (!isShown) return;
    hasActed = false;
    // A tween left from an earlier opening would go on filling the image and hide the revive
    // button too soon.
    tween.Kill();
    if (btnRevive) btnRevive->Node().SetActive(true);
    if (imgSkipLevelBg) imgSkipLevelBg->SetFillAmount(0.f);
    const bool isFree = DisplayLevel() == kFreeReviveLevel;
    if (imgVideo) imgVideo->SetActive(!isFree);
    if (btnRetry) btnRetry->Node().SetActive(!isFree);
    if (isFree || !imgSkipLevelBg) return;
    // The callbacks hold their own Refs and not this, and each checks its Ref before use, as the
    // widgets may go before the tween ends.
    const platform::Ref<platform::SpriteImage> fill = imgSkipLevelBg;
    const platform::Ref<platform::Button> revive = btnRevive;
    // The fill is linear and doubles as the clock: after 5 of the 10 seconds it stands at 0.5, and
    // IsWindowOver reads it back.
    tween = platform::tween::To(
                *this, [fill] { return fill ? fill->FillAmount() : 1.f; },
                [fill](float amount) {
                    if (fill) fill->SetFillAmount(amount);
                },
                1.f, kReviveWindowSeconds)
                .SetEase(platform::Ease::Linear)
                .OnComplete([revive] {
                    if (revive) revive->Node().SetActive(false);
                });
}

void UiLose::OnClickBtnRetry() {
    if (hasActed) return;
    hasActed = true;
    OnBackPressed();
    if (GameManager* game = GameManager::Instance()) {
        game->ShowInterAdsEndGame(std::string(kInterstitialPlacement));
        game->LoadLevel();
    }
    PlayClick();
}

void UiLose::OnClickBtnRevive() {
    PlayClick();
    // The window counts at the tap only. OnReward does not look at it again, so a video begun at 9
    // seconds still revives when it ends after the tenth.
    if (hasActed || IsWindowOver()) return;
    if (DisplayLevel() == kFreeReviveLevel) {
        OnReward(1);
        return;
    }
    const platform::Ref<UiLose> self = this;
    RewardedRequest::Ask(
        [self](int x) {
            if (UiLose* screen = self.Get()) screen->OnReward(x);
        },
        std::string(Helper::VideoRewardRevive));
}

void UiLose::OnReward(int x) {
    if (x <= 0 && !IsShow()) return;
    if (hasActed) return;
    // Set before the delay starts, so that a tap on retry during those 0.2 seconds cannot load the
    // level under the coming revive.
    hasActed = true;
    if (LevelManager* level = LevelManager::Instance()) level->ResetTimeShowAd();
    StartRoutine(ReviveSoon());
}

bool UiLose::IsWindowOver() const {
    // Without the image there is no clock, and the window never closes.
    return imgSkipLevelBg && imgSkipLevelBg->FillAmount() >= 1.f;
}

platform::Routine UiLose::ReviveSoon() {
    // The screen stays up during the wait and closes after the game has been told to revive.
    co_await Yielders::Get(kReviveDelay);
    if (GameManager* game = GameManager::Instance()) game->Revive();
    OnBackPressed();
}

}  // namespace game
