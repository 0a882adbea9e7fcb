/*
 * Takes the player from the star buttons to the store's review. Opening the prompt hides the
 * confirm button; a tap on a star records the count and puts confirm in the place of the no-thanks
 * button. Confirming with fewer than five stars closes the prompt, and five start a routine that
 * requests a review and then launches it, waiting frame by frame for each callback.
 */
#include "services/shell/PopupRateGame.h"

#include <memory>

#include <fmt/format.h>

#include "core/audio/SoundManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/SpriteImage.h"
#include "ui/popup/WaitingCanvas.h"

namespace game {

namespace {

void SetShown(const platform::Ref<platform::Button>& button, bool isShown) {
    if (platform::Button* shown = button.Get()) shown->Node().SetActive(isShown);
}

void HideWaiting() {
    if (WaitingCanvas* waiting = WaitingCanvas::Instance()) waiting->Hide();
}

}  // namespace

void PopupRateGame::OnAwake() {
    if (isDestroy) return;
    if (!isShow) Hide();
    if (btnConfirm) btnConfirm->onClick.Add(this, [this] { Confirm(); });
    if (btnNoThanks) btnNoThanks->onClick.Add(this, [this] { Hide(); });
}

void PopupRateGame::Start() {
    for (size_t i = 0; i < listBtnStar.size(); ++i) {
        // `i` is captured by value, so each button keeps its own number: button 0 reports 1 star
        // and button 4 reports 5.
        if (listBtnStar[i]) listBtnStar[i]->onClick.Add(this, [this, i] { OnClickStar(int(i) + 1); });
    }
    for (const auto& image : listImgStar) {
        if (image) image->sprite = listSprStar[0];
    }
    star = 0;
}

void PopupRateGame::Show() {
    // Set before the object is activated, so that an `OnAwake` that runs because of the activation
    // does not hide the prompt again.
    isShow = true;
    Node().SetActive(true);
    Node().SetAsLastSibling();
    SetShown(btnConfirm, false);
    SetShown(btnNoThanks, true);
}

void PopupRateGame::OnClickStar(int index) {
    star = index;
    // All stars are emptied first, so that going from 5 down to 2 clears the last three.
    for (const auto& image : listImgStar) {
        if (image) image->sprite = listSprStar[0];
    }
    for (int i = 0; i < index && size_t(i) < listImgStar.size(); ++i) {
        if (listImgStar[size_t(i)]) listImgStar[size_t(i)]->sprite = listSprStar[1];
    }
    PlayButtonSound();
    SetShown(btnConfirm, true);
    SetShown(btnNoThanks, false);
}

void PopupRateGame::Hide() {
    Node().SetActive(false);
    PlayButtonSound();
}

void PopupRateGame::Confirm() {
    // Stored before the stars are looked at, so a low rating counts as answered too.
    platform::Preferences::SetInt(kShowRate, 1);
    if (star < kStarCount) {
        Hide();
        return;
    }
    StartRoutine(RequestForReview());
    PlayButtonSound();
}

platform::Routine PopupRateGame::RequestForReview() {
    if (WaitingCanvas* waiting = WaitingCanvas::Instance()) waiting->Show("", nullptr, kReviewWaitSeconds);
    platform::StoreReview& review = platform::StoreReview::Instance();
    struct Answer {
        bool isDone = false;
        int error = 0;
        platform::ReviewInfo info;
    };
    // The callback shares ownership of the answer, so a reply that comes after this routine has
    // ended still writes to live memory.
    auto requested = std::make_shared<Answer>();
    review.RequestFlow([requested](int error, const platform::ReviewInfo& info) { *requested = {true, error, info}; });
    while (!requested->isDone) co_await platform::NextFrame();
    if (requested->error != 0) {
        platform::Log::Info(fmt::format("Review request error {}", requested->error));
        HideWaiting();
        // Not through `Hide`, which would also play the button sound.
        Node().SetActive(false);
        co_return;
    }
    reviewInfo = requested->info;
    auto launched = std::make_shared<Answer>();
    review.LaunchFlow(*reviewInfo, [launched](int error) { *launched = {true, error, {}}; });
    while (!launched->isDone) co_await platform::NextFrame();
    reviewInfo.reset();
    if (launched->error != 0) platform::Log::Info(fmt::format("Review launch error {}", launched->error));
    HideWaiting();
    Node().SetActive(false);
}

void PopupRateGame::PlayButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace game
