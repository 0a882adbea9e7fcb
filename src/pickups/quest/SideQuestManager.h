#pragma once

#include "platform/scene/Application.h"
#include "platform/scene/Component.h"

namespace game {

/// The level's side-quest chooser.
class SideQuestManager : public platform::Component {
public:
    /// Null when there is none.
    static SideQuestManager* Instance() { return platform::AppState<Slot>().instance.Get(); }

    /// Starts the side quests after their delay.
    void DelayInit();
    void Show();
    void Hide();

private:
    struct Slot {
        platform::Ref<SideQuestManager> instance;
    };
};

}  // namespace game
