/*
 * Runs the countdown overlay as a routine and then hands over to the level, which shows the ad.
 * Start hides the object, Show activates it and starts the routine, and CancelShowInter undoes
 * both.
 */
#include "services/ads/InterIngame.h"

#include <fmt/format.h>

#include "core/level/LevelManager.h"
#include "core/shared/EventBroker.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"

namespace game {

void InterIngame::Awake() {
    auto& slot = platform::AppState<Slot>();
    if (slot.instance) {
        platform::Destroy(Node());
        return;
    }
    slot.instance = this;
}

void InterIngame::Start() {
    Node().SetActive(false);
    // Leaving play cancels a pending ad.
    if (EventBroker* hub = EventBroker::Instance()) hub->OnExitIngameState.Add(this, [this] { CancelShowInter(); });
}

void InterIngame::Show() {
    // A repeated call leaves the running countdown as it is instead of starting again from 5.
    if (countdown.IsRunning()) return;
    Node().SetActive(true);
    countdown = StartRoutine(Countdown());
}

void InterIngame::CancelShowInter() {
    countdown.Stop();
    Node().SetActive(false);
}

platform::Routine InterIngame::Countdown() {
    float elapsed = 0.f;
    if (progress) progress->SetFillAmount(0.f);
    if (text) text->SetText(fmt::format("{}", int(kCountdownSeconds)));
    while (elapsed < kCountdownSeconds) {
        co_await platform::NextFrame();
        elapsed += platform::Time::Delta();
        if (progress) progress->SetFillAmount(elapsed / kCountdownSeconds);
        // The cast drops the fraction: at 1.2 seconds the fill is 0.24 and the text 3. A long last
        // frame can pass 5 seconds, so the text is held at 0.
        if (text) text->SetText(fmt::format("{}", std::max(0, int(kCountdownSeconds - elapsed))));
    }
    // The level resets its ad timer, which cancels and hides this overlay, and shows the interstitial.
    if (LevelManager* level = LevelManager::Instance()) level->ShowAdsInGame();
}

}  // namespace game
