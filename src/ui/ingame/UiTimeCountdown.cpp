/*
 * Counts whole seconds down in a label and hides its own object at 0; `Setup` starts each
 * countdown afresh.
 */
#include "ui/ingame/UiTimeCountdown.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Text.h"

namespace game {

void UiTimeCountdown::Setup() {
    Node().SetActive(true);
    time = 0.f;
    indexTime = timeCountdown;
    if (txtTitle) txtTitle->SetText("STARTING IN");
    if (txtTime) txtTime->SetText(fmt::format("{}", indexTime));
}

void UiTimeCountdown::Update() {
    time += platform::Time::Delta();
    if (time <= 1.f) return;
    // Subtracting keeps the remainder, so 1.03 leaves 0.03 and the count does not drift.
    time -= 1.f;
    indexTime = std::max(indexTime - 1, 0);
    if (txtTime) txtTime->SetText(fmt::format("{}", indexTime));
    if (indexTime == 0) Node().SetActive(false);
}

}  // namespace game
