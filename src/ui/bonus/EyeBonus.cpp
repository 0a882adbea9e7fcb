/*
 * Switches the render pipeline to a see-through one for a limited time and shows the seconds left
 * on the button. Apply starts the countdown and locks the button; the countdown's end restores the
 * default pipeline and calls Show, which unlocks it. A level end cuts the countdown short.
 */
#include "ui/bonus/EyeBonus.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"

namespace game {

void EyeBonus::Show() {
    Bonus::Show();
    SetupAds();
    if (imgIcon) imgIcon->color = platform::colors::kWhite;
    if (txtTime) txtTime->Node().SetActive(false);
    if (button) button->interactable = true;
}

void EyeBonus::SetActive(bool isOn) {
    if (isActive == isOn) return;
    isActive = isOn;
    if (isOn ? eyeAsset : defaultAsset) platform::RenderSettings::SetPipeline(isOn ? eyeAsset : defaultAsset);
}

void EyeBonus::Apply() {
    SetActive(true);
    // A countdown still running would lower the shared time as well, making it run out too fast.
    countDown.Stop();
    countDown = StartRoutine(CountDown());
    if (imgIcon) imgIcon->color = kUsedTint;
    if (platform::GameObject* marker = VideoMarker()) marker->SetActive(false);
    if (txtTime) txtTime->Node().SetActive(true);
    if (button) button->interactable = false;
}

platform::Routine EyeBonus::CountDown() {
    time = kSeconds;
    while (time > 0.f) {
        // Rounded to the nearest second, so the label can read 0 during the last half second.
        if (txtTime) txtTime->SetText(fmt::format("{:.0f}", time));
        time -= platform::Time::Delta();
        co_await platform::NextFrame();
    }
    SetActive(false);
    Show();
}

void EyeBonus::OnEnd() {
    if (isActive) {
        // Without this, the countdown would later call Show and slide the button back in after the
        // level's end.
        StopAllRoutines();
        SetActive(false);
    }
    Hide();
}

}  // namespace game
