#pragma once

#include <string_view>

#include "core/PlatformTypes.h"
#include "platform/scene/Ref.h"

namespace game {

/// The pointing hand of a panel button that has never been used: it shows once a period has passed and again every
/// period, until the button's first use is stored.
class SuggestionHand {
public:
    /// Game seconds between two showings.
    static constexpr float kPeriod = 45.f;

    /// True while the stored flag under `key` says that the button was never used.
    static bool IsWanted(std::string_view key);
    /// Adds the frame's time to `elapsed`; past the period, takes a period off and shows `hand`.
    static void Tick(float& elapsed, const platform::Ref<platform::GameObject>& hand);
    /// Stores that the button has been used, so that the hand never shows again.
    static void Dismiss(std::string_view key, bool& showSuggestion);
};

}  // namespace game
