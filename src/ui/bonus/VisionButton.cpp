/*
 * Sells see-through vision that lasts until the level ends. The reward callback switches the
 * render pipeline, announces through the event broker that enemies are to be shown, and hides the
 * button. The game root's level-end event undoes the pipeline and the announcement through
 * HideEnemies. As long as the button was never used, Update also runs the clock of its hint hand.
 */
#include "ui/bonus/VisionButton.h"

#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/level/LevelResult.h"
#include "core/shared/EventBroker.h"
#include "platform/scene/GameObject.h"
#include "services/ads/RewardedRequest.h"
#include "ui/bonus/SuggestionHand.h"

namespace game {

void VisionButton::Start() {
    showSuggestion = SuggestionHand::IsWanted(kSuggestionKey);
    if (GameManager* root = GameManager::Instance()) {
        root->OnLevelEnd.Add(this, [this](LevelResult) { HideEnemies(); });
    }
}

// Every showing of the button restarts the hint from a hidden hand, so time gathered in an earlier
// showing does not count.
void VisionButton::OnEnable() {
    current_time = kFirstHintClock;
    if (suggestHand) suggestHand->SetActive(false);
}

void VisionButton::Update() {
    if (showSuggestion) SuggestionHand::Tick(current_time, suggestHand);
}

void VisionButton::Apply() {
    if (IsVisionActive) return;
    const platform::Ref<VisionButton> self(this);
    RewardedRequest::Ask(
        [self](int) {
            if (!self) return;
            // Raised only once the reward arrives; HideEnemies lowers it, which lets Apply ask for
            // a video again.
            self->IsVisionActive = true;
            if (self->eyeAsset) platform::RenderSettings::SetPipeline(self->eyeAsset);
            if (EventBroker* broker = EventBroker::Instance()) broker->EmitShowEnemy();
            if (LevelManager* level = LevelManager::Instance()) level->ResetTimeShowAd();
            self->Node().SetActive(false);
            SuggestionHand::Dismiss(kSuggestionKey, self->showSuggestion);
        },
        kPlacement);
}

// Runs at each level end, even if no vision was bought; the default pipeline is then simply set
// again.
void VisionButton::HideEnemies() {
    StopAllRoutines();
    IsVisionActive = false;
    if (defaultAsset) platform::RenderSettings::SetPipeline(defaultAsset);
    if (EventBroker* broker = EventBroker::Instance()) broker->EmitHideEnemy();
}

}  // namespace game
