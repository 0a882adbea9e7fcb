#pragma once

#include "content/kit/Asset.h"

namespace game {
class UiController;
}

namespace content {

/// The level's side bonus buttons and the rewarded buttons of the in-level panel, which the controls must have built.
class BonusButtons {
public:
    static constexpr std::string_view kFile = "screens/bonus.json";
    /// Canvas units from the left edge of a shown and of a hidden side button.
    static constexpr float kShownX = 40.f;
    static constexpr float kHiddenX = -520.f;
    /// From one column of side buttons to the next.
    static constexpr float kColumnStep = 235.f;

    static void Build(GameObject& parent, UiController& ui);
};

}  // namespace content
