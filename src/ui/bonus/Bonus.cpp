/*
 * Ties a side button to the game's states and decides whether a click grants at once or asks for a
 * rewarded video first. Start hooks actions into the pre-start, revive and end-game states; on
 * entry these call the subclass's OnStart or OnEnd, which choose how the button slides. Both kinds
 * of click lead to the subclass's Apply. The choice rests on a use flag stored under GetId, which
 * SetupAds copies into isAds.
 */
#include "ui/bonus/Bonus.h"

#include "core/audio/SoundManager.h"
#include "core/data/PlayerDataManager.h"
#include "core/flow/FSMState.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/input/InputManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "services/ads/RewardedRequest.h"

namespace game {

void Bonus::BonusPreStart::OnEnter() {
    if (bonus) bonus->OnStart();
}

void Bonus::BonusEndGame::OnEnter() {
    if (bonus) bonus->OnEnd();
}

void Bonus::Start() {
    rectTransform = Node().Get<platform::RectTransform>();
    if (button) button->onClick.Add(this, [this] { OnClickBtn(); });
    if (GameManager* root = GameManager::Instance()) {
        GameFSM& states = root->GameStateController();
        // They stay for the run, as the button does: it slides at every countdown, revive and level end.
        if (states.prepareStartGameState) {
            preStartAction = std::make_unique<BonusPreStart>(*states.prepareStartGameState, *this);
            states.prepareStartGameState->AddAction(*preStartAction);
        }
        if (states.reviveGameState) {
            reviveAction = std::make_unique<BonusPreStart>(*states.reviveGameState, *this);
            states.reviveGameState->AddAction(*reviveAction);
        }
        if (states.endGameState) {
            endGameAction = std::make_unique<BonusEndGame>(*states.endGameState, *this);
            states.endGameState->AddAction(*endGameAction);
        }
    }
    SetupAds();
    Hide();
}

platform::GameObject* Bonus::VideoMarker() const {
    return button && button->Node().ChildCount() > 0 ? &button->Node().Child(0) : nullptr;
}

// Without a data store isAds becomes false, so the next use counts as free.
void Bonus::SetupAds() {
    const PlayerDataManager* store = PlayerDataManager::Instance();
    isAds = store && store->GetBonus(GetId());
    if (platform::GameObject* marker = VideoMarker()) marker->SetActive(isAds);
}

void Bonus::SetAds() {
    if (PlayerDataManager* store = PlayerDataManager::Instance()) store->SetBonus(GetId());
}

void Bonus::Show() {
    SlideTo(showX);
}

void Bonus::Hide() {
    SlideTo(hideX);
}

void Bonus::SlideTo(float x) {
    platform::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    // An earlier slide may still be running, and two tweens would fight over the same x.
    platform::tween::Kill(*rect);
    const platform::Ref<platform::RectTransform> held(rect);
    // The exact float comparison holds because Show and Hide pass the fields themselves.
    const bool isShowing = x == showX;
    platform::tween::To(
        *rect, [held] { return held ? held->AnchoredPosition().x : 0.f; },
        [held](float value) {
            if (held) held->SetAnchoredPosition({value, held->AnchoredPosition().y});
        },
        x, kSlideSeconds)
        .SetEase(isShowing ? platform::Ease::OutBack : platform::Ease::InBack);
}

void Bonus::OnClickBtn() {
    if (!isAds) {
        Apply();
        // The flag must be stored before SetupAds reads it back; otherwise the next click would be
        // free again.
        SetAds();
        SetupAds();
        return;
    }
    const platform::Ref<Bonus> self(this);
    RewardedRequest::Ask(
        [self](int) {
            // The reward can arrive after the button is gone, so the callback goes through a
            // checked reference instead of this.
            if (!self) return;
            self->Apply();
            InputManager::ResetJoystick();
        },
        kPlacement);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

}  // namespace game
