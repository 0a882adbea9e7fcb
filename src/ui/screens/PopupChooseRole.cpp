/*
 * Lets the player pick a role for the coming level through a rewarded video, or decline. A picked
 * item is remembered, the video is requested, and its answer writes the role and weapon into the
 * current level before the game state moves to SHOW_ROLE; declining clears the forced role and
 * goes to the same state. The arrows and the scrollbar move the row of buttons, with one tween
 * shared by both directions.
 */
#include "ui/screens/PopupChooseRole.h"

#include "characters/Role.h"
#include "core/audio/SoundManager.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "platform/scene/Routine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Scrollbar.h"
#include "services/ads/RewardedRequest.h"
#include "ui/screens/RoleChooserItem.h"
#include "ui/widgets/SteppedScroll.h"

namespace game {

// The position in this list decides which button shows a role, so reordering it reorders the row.
// It is built once, on the first call.
const std::vector<Role>& PopupChooseRole::OfferedRoles() {
    static const std::vector<Role> kRoles{Role::Gunner,       Role::ZombieE,       Role::Thrower,       Role::ZombieB,
                                          Role::ZombieC,      Role::RangedZombieB, Role::RangedZombieC, Role::ZombieA,
                                          Role::Green,        Role::ZombieD,       Role::Monster,       Role::NextBot,
                                          Role::RangedZombie, Role::GunnerB,       Role::GunnerC,       Role::GunnerD,
                                          Role::GunnerE,      Role::GunnerF,       Role::Swordsman,     Role::Batsman};
    return kRoles;
}

void PopupChooseRole::Start() {
    if (btNoThanks) btNoThanks->onClick.Add(this, [this] { OnClickBtnNoThanks(); });
    if (scrollbar) scrollbar->onValueChanged.Add(this, [this](float value) { OnScrollBarChangeValue(value); });
    if (arrowLeft) arrowLeft->onClick.Add(this, [this] { OnClickBtnArrowLeft(); });
    if (arrowRight) arrowRight->onClick.Add(this, [this] { OnClickBtnArrowRight(); });
}

void PopupChooseRole::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (!isShown) return;
    // The row has its size only once it is laid out, a frame later.
    StartRoutine([](PopupChooseRole* self) -> platform::Routine {
        // The popup comes in as a parameter because the lambda is a temporary: its captures would
        // be gone after this wait, while parameters live on in the coroutine.
        co_await platform::NextFrame();
        if (self->scrollbar) self->scrollbar->SetValue(0.f);
        SteppedScroll::ShowArrows(0.f, self->arrowLeft, self->arrowRight);
    }(this));
    choosableRoles = OfferedRoles();
    // Needs at least as many buttons as the 20 roles, since at() throws when the list is shorter;
    // extra buttons are left untouched.
    for (size_t i = 0; i < choosableRoles.size(); ++i) roleChooserItems.at(i)->Init(choosableRoles[i]);
}

void PopupChooseRole::OnRoleChosen(RoleChooserItem& item) {
    // Stored before the request, as OnVideoReward takes the role and weapon from it.
    roleChosenItem = item;
    ShowAd();
}

void PopupChooseRole::ShowAd() {
    // An interstitial in place of the video, or a video still to come, leaves the popup waiting for the reward.
    const platform::Ref<PopupChooseRole> self(this);
    RewardedRequest::Ask(
        [self](int watched) {
            if (self) self->OnVideoReward(watched);
        },
        kPlacement);
}

void PopupChooseRole::OnVideoReward(int) {
    // The popup closes before the checks below, so it goes away even if no role can be set.
    OnBackPressed();
    GameManager* root = GameManager::Instance();
    // While a level is loading, the current one must not be given a role, and without a chosen
    // item there is none to give.
    if (!root || root->IsLevelLoading() || !roleChosenItem) return;
    LevelManager* level = root->CurrentLevelManager();
    if (!level) return;
    // The flag, the role and the weapon are written before the state change, so whatever that
    // state starts finds them in place.
    level->isForcePlayerRole = true;
    level->playerRole = roleChosenItem->GetRole();
    level->playerWeaponIndex = roleChosenItem->WeaponIndex();
    root->GameStateController().ChangeState(GameState::SHOW_ROLE);
}

void PopupChooseRole::OnClickBtnNoThanks() {
    GameManager* root = GameManager::Instance();
    // Checked before anything else, so during loading the popup stays open and the press has no
    // effect.
    if (!root || root->IsLevelLoading()) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
    // Clears a role forced earlier on this level, so that its own rule applies.
    if (LevelManager* level = root->CurrentLevelManager()) level->isForcePlayerRole = false;
    root->GameStateController().ChangeState(GameState::SHOW_ROLE);
    OnBackPressed();
}

void PopupChooseRole::OnScrollBarChangeValue(float value) {
    // Keeps the arrows in line with the row whenever the scrollbar reports a new value.
    SteppedScroll::ShowArrows(value, arrowLeft, arrowRight);
}

void PopupChooseRole::OnClickBtnArrowLeft() {
    if (!scrollbar) return;
    // The number of one-role moves from end to end: 20 roles with 4 in view leave 16. Show has to
    // have filled the list first.
    const int steps = int(choosableRoles.size()) - kRolesInView;
    SteppedScroll::MoveTo(*this, *scrollbar, SteppedScroll::LeftTarget(scrollbar->Value(), steps), currentTween);
}

void PopupChooseRole::OnClickBtnArrowRight() {
    if (!scrollbar) return;
    // Counted as for the left arrow, so both directions move by the same step.
    const int steps = int(choosableRoles.size()) - kRolesInView;
    SteppedScroll::MoveTo(*this, *scrollbar, SteppedScroll::RightTarget(scrollbar->Value(), steps), currentTween);
}

}  // namespace game
