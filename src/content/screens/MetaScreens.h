#pragma once

#include "content/kit/Asset.h"

namespace game {
class UiController;
}  // namespace game

namespace content {

struct MasterParts;

/// The meta game's screens: the level-end screens and the reward dialog, the chest room, the lucky wheel, the stat
/// upgrades, the pause and settings popups, the top bar, and the lobby's gift and wheel buttons, with their tables.
class MetaScreens {
public:
    /// The screens below `parent`, registered on `ui`.
    static void Build(GameObject& parent, game::UiController& ui);
    /// The gift and wheel buttons, which show and hide with the lobby screen whose object is `lobby`.
    static void BuildLobbyButtons(GameObject& lobby, game::UiController& ui);
    /// The prize and wheel tables and the reward icons, on the player data service.
    static void FillTables(const MasterParts& parts);
};

}  // namespace content
