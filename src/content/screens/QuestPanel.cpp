/*
 * Builds the side quest panel from its layout file and attaches a manager and the quests to the
 * laid-out objects. The manager is added first because the quests are appended to its list as they
 * are made, and that list keeps the build order: the kill quest, then letter quests A and B. Each
 * quest is given the same letter data.
 */
#include "content/screens/QuestPanel.h"

#include <string>

#include "content/kit/ScreenLayout.h"
#include "content/screens/WidgetNames.h"
#include "pickups/quest/KillQuest.h"
#include "pickups/quest/LetterQuest.h"
#include "pickups/quest/SideQuestManager.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"

namespace content {

SideQuestManager& QuestPanel::Build(GameObject& parent, const std::shared_ptr<LetterData>& letters) {
    GameObject& root = parent.CreateChild("QuestPanel");
    WidgetNames::SetScreen(root, "SideQuestManager");
    const ScreenLayout layout = ScreenLayout::Build(root, std::string(kFile));

    GameObject& panel = layout.Field("Quests");
    auto& manager = panel.Add<SideQuestManager>();
    manager.beginTween = layout.Field("Begin");
    manager.endTween = layout.Field("End");

    GameObject& killer = layout.Field("KillQuest");
    WidgetNames::SetScreen(killer, "KillQuest");
    auto& kill = killer.Add<KillQuest>();
    kill.letterData = letters;
    manager.quests.emplace_back(&kill);

    // The suffix selects the layout entries, so "B" takes LetterQuestB, WordB and ProgressBFill.
    // The class and field names given to Wire stay the same for both.
    for (const char* which : {"A", "B"}) {
        GameObject& object = layout.Field(std::string("LetterQuest") + which);
        WidgetNames::SetScreen(object, "LetterQuest");
        auto& quest = object.Add<LetterQuest>();
        quest.letterData = letters;
        WidgetNames::Wire(quest.missionCharacter, layout.Get<platform::Text>(std::string("Word") + which),
                          "LetterQuest", "missionCharacter");
        WidgetNames::Wire(quest.progressImage,
                          layout.Get<platform::SpriteImage>(std::string("Progress") + which + "Fill"), "LetterQuest",
                          "progressImage");
        manager.quests.emplace_back(&quest);
    }
    return manager;
}

}  // namespace content
