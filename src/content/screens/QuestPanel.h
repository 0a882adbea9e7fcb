#pragma once

#include <memory>

#include "content/kit/Asset.h"

namespace game {
class LetterData;
class SideQuestManager;
}  // namespace game

namespace content {

/// The level's side quests on their in-level panel: the killer's kill quest first, then two letter quests that a
/// human player draws from, all over the same letters.
class QuestPanel {
public:
    static constexpr std::string_view kFile = "screens/quest.json";

    /// Builds the panel below `parent` (an object of the level scene) with its quests, and answers their manager.
    static SideQuestManager& Build(GameObject& parent, const std::shared_ptr<LetterData>& letters);
};

}  // namespace content
