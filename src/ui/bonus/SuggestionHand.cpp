/*
 * Times a panel button's hint hand and remembers in the preferences that the button was used; the
 * clock and the wanted flag belong to the caller.
 */
#include "ui/bonus/SuggestionHand.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/storage/Preferences.h"

namespace game {

bool SuggestionHand::IsWanted(std::string_view key) {
    return platform::Preferences::Int(key) == 0;
}

void SuggestionHand::Tick(float& elapsed, const platform::Ref<platform::GameObject>& hand) {
    elapsed += platform::Time::Delta();
    if (elapsed > kPeriod) {
        // Subtracting keeps the overshoot: 45.02 leaves 0.02, so the showings do not drift.
        elapsed -= kPeriod;
        if (hand) hand->SetActive(true);
    }
}

void SuggestionHand::Dismiss(std::string_view key, bool& showSuggestion) {
    if (!showSuggestion) return;
    showSuggestion = false;
    platform::Preferences::SetInt(key, 1);
}

}  // namespace game
