/*
 * Runs a visit to the chest room: Init resets it, chests report back through SetLayoutKey when
 * opened, and a video refills the keys. The buttons follow from two numbers, the keys held in the
 * profile and the videos granted during this visit. The chests read NumberWatchVideo and
 * IsOpenPrize from here to choose between coins and the prize, so Init must run before a chest is
 * pressed.
 */
#include "ui/screens/PopupChestKey.h"

#include "core/audio/SoundManager.h"
#include "core/data/Profile.h"
#include "core/flow/GameManager.h"
#include "core/util/Helper.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "services/ads/RewardedRequest.h"
#include "ui/UiController.h"
#include "ui/reward/RewardIcon.h"
#include "ui/screens/ItemChest.h"
#include "ui/screens/UiMainLobby.h"

namespace game {

namespace {

void SetShown(const platform::Ref<platform::Button>& button, bool isShown) {
    if (button) button->Node().SetActive(isShown);
}

void PlayClick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

// Without a game manager this reads as no keys.
int HeldKeys() {
    const GameManager* game = GameManager::Instance();
    return game ? game->GetProfile().GetKey() : 0;
}

}  // namespace

void PopupChestKey::Awake() {
    if (btnClose) {
        btnClose->onClick.Add(this, [this] { OnClickBtnClose(); });
        // Kept so that SetClose can change the wording of the button.
        txtClose = btnClose->Node().GetInChildren<platform::Text>(true);
    }
    if (btnVideo) btnVideo->onClick.Add(this, [this] { OnClickBtnVideo(); });
    if (btnDone) btnDone->onClick.Add(this, [this] { OnClickBtnDone(); });
}

void PopupChestKey::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    // The lobby is brought back on closing; opening leaves it as it is.
    if (isShown) return;
    const GameManager* game = GameManager::Instance();
    UiController* ui = game ? game->GetUiController() : nullptr;
    if (ui && ui->uiMainLobby) ui->uiMainLobby->ActiveMainLobby();
}

void PopupChestKey::Init(const RewardEndGame& prize) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundReward();
    IsOpenPrize = false;
    SetShown(btnDone, false);
    SetClose(kNoThanks);
    reward = prize;
    NumberWatchVideo = 0;
    SetShown(btnVideo, false);
    // Lights all marks without reading the profile, so a visit is expected to start with a full
    // set of keys.
    for (const auto& mark : listObjKeys) {
        if (mark) mark->SetActive(true);
    }
    if (imgIconReward) imgIconReward->sprite = RewardIcon::IconOf(reward);
    for (const auto& chest : listChest) {
        // Passes the prize to the chests and closes them again; the visit counters above are
        // already reset by then.
        if (chest) chest->Init(*this, reward);
    }
}

void PopupChestKey::SetLayoutKey() {
    const int keys = HeldKeys();
    for (const auto& mark : listObjKeys) {
        if (mark) mark->SetActive(false);
    }
    // Negative counts are raised to 0 before the cast, which would otherwise make them huge. Five
    // keys on three marks light three.
    const size_t shown = std::min(size_t(std::max(keys, 0)), listObjKeys.size());
    for (size_t i = 0; i < shown; ++i) {
        if (listObjKeys[i]) listObjKeys[i]->SetActive(true);
    }
    if (keys >= 1) SetClose(kDone);
    // Out of keys: another video or leaving through the done button are the choices, so the close
    // button gives way.
    if (keys <= 0) {
        SetShown(btnVideo, true);
        SetShown(btnDone, true);
        SetShown(btnClose, false);
    }
    // Comes last because it overrides the block above: after the second video there is no further
    // offer, and the close button is the one way out that stays.
    if (NumberWatchVideo >= kMaxVideos) {
        SetShown(btnDone, false);
        SetShown(btnVideo, false);
        SetShown(btnClose, true);
    }
}

void PopupChestKey::OnClickBtnVideo() {
    // The room may be gone when the video answers, so the reference is tested before use.
    const platform::Ref<PopupChestKey> self = this;
    RewardedRequest::Ask(
        [self](int x) {
            if (PopupChestKey* room = self.Get()) room->OnRewardedVideo(x);
        },
        std::string(Helper::VideoRewardChestKey));
    PlayClick();
}

void PopupChestKey::OnRewardedVideo(int x) {
    if (x <= 0 && !IsShow()) return;
    if (GameManager* game = GameManager::Instance()) game->GetProfile().AddKey(kKeysPerVideo);
    for (const auto& mark : listObjKeys) {
        if (mark) mark->SetActive(true);
    }
    // From the first video on, this count lets a chest give the prize; at two it ends the offers
    // in SetLayoutKey.
    ++NumberWatchVideo;
    // With keys in hand again the offer is withdrawn, and SetLayoutKey brings it back when they
    // run out.
    SetShown(btnVideo, false);
    SetShown(btnDone, false);
    SetClose(kDone);
}

void PopupChestKey::OnClickBtnClose() {
    if (GameManager* game = GameManager::Instance()) {
        Profile& profile = game->GetProfile();
        // Adding the negative of the held count leaves exactly zero: 2 keys and -2.
        profile.AddKey(-profile.GetKey());
    }
    OnBackPressed();
    PlayClick();
}

// Takes no keys, since SetLayoutKey shows this button just when none are left.
void PopupChestKey::OnClickBtnDone() {
    OnBackPressed();
    PlayClick();
}

// Shows the button as well as naming it, so callers need no separate call for that.
void PopupChestKey::SetClose(std::string_view label) {
    SetShown(btnClose, true);
    if (txtClose) txtClose->SetText(std::string(label));
}

}  // namespace game
