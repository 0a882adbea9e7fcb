#pragma once

#include <vector>

#include "core/PlatformTypes.h"
#include "platform/scene/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace game {

class SideQuest;

/// The level's side-quest chooser.
class SideQuestManager : public platform::Component {
public:
    /// Game seconds from the level start to the choice.
    static constexpr float kInitDelay = 3.6f;
    /// The panel's entrance: it waits, then moves and shrinks to its place.
    static constexpr float kPanelDelay = 1.f;
    static constexpr float kPanelSeconds = 1.f;
    static constexpr float kPanelScale = 0.7815642f;

    /// Null when there is none.
    static SideQuestManager* Instance() { return platform::AppState<Slot>().instance.Get(); }

    /// Index 0 is the quest of a killer player; the others are drawn for a human player. With too few, no quest starts.
    std::vector<platform::Ref<SideQuest>> quests;
    /// Where the panel starts and where it settles.
    platform::Ref<platform::GameObject> beginTween;
    platform::Ref<platform::GameObject> endTween;

    /// Starts the side quests after their delay.
    void DelayInit();
    /// Chooses a quest and starts it now.
    void Init();
    void Show();
    void Hide();
    /// The chosen quest's index; -1 before the choice.
    int CurrentQuest() const { return currentQuest; }

protected:
    void Awake() override;

private:
    struct Slot {
        platform::Ref<SideQuestManager> instance;
    };

    platform::Routine InitAfterDelay();
    SideQuest* Chosen() const;

    /// Quest indices still to draw for a human player.
    std::vector<int> excludeQuests;
    int currentQuest = -1;
};

}  // namespace game
