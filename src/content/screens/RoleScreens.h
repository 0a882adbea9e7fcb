#pragma once

#include "content/kit/Asset.h"

namespace game {
class UiController;
}

namespace content {

/// The role choice and the role reveal between the lobby and play.
class RoleScreens {
public:
    static constexpr std::string_view kChooseFile = "screens/chooserole.json";
    static constexpr std::string_view kRevealFile = "screens/showrole.json";
    /// The sides' colours of the reveal's backdrop and role name, which let the scene show through.
    static constexpr Color kHumanColor{0.25f, 0.6f, 1.f, 0.8f};
    static constexpr Color kKillerColor{0.95f, 0.25f, 0.25f, 0.8f};

    /// Each below `parent`, hidden once it has started, into the registry.
    static void BuildChooseRole(GameObject& parent, UiController& ui);
    static void BuildShowRole(GameObject& parent, UiController& ui);
};

}  // namespace content
