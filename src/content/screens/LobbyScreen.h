#pragma once

#include "content/kit/Asset.h"

namespace game {
class UiController;
}

namespace content {

/// The lobby screen, laid out from its screen file and wired into the registry.
class LobbyScreen {
public:
    static constexpr std::string_view kFile = "screens/lobby.json";

    /// Builds the lobby below `parent`, hidden once it has started; answers its root.
    static GameObject& Build(GameObject& parent, UiController& ui);
};

}  // namespace content
