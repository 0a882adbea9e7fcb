/*
 * Picks one side quest a fixed delay after being asked, starts it and slides the panel into place.
 * The choice is kept as an index, through which Show and Hide reach the same quest later. Human
 * players draw from a pool of indices that is refilled once empty; otherwise index 0 is used.
 */
#include "pickups/quest/SideQuestManager.h"

#include "core/level/EnumUti.h"
#include "core/level/LevelManager.h"
#include "core/shared/Yielders.h"
#include "core/util/ListUlti.h"
#include "pickups/quest/SideQuest.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace game {

void SideQuestManager::Awake() {
    Slot& slot = platform::AppState<Slot>();
    // The first manager stays in force; a later one removes itself.
    if (slot.instance && slot.instance.Get() != this) {
        platform::Destroy(Node());
        return;
    }
    slot.instance = this;
}

void SideQuestManager::DelayInit() {
    StartRoutine(InitAfterDelay());
}

platform::Routine SideQuestManager::InitAfterDelay() {
    co_await Yielders::Get(kInitDelay);
    Init();
}

void SideQuestManager::Init() {
    const LevelManager* level = LevelManager::Instance();
    // Without a level the else branch runs, so quest 0 is chosen.
    if (level && EnumUti::IsHuman(level->playerRole)) {
        if (excludeQuests.empty()) {
            for (int i = 1; i < int(quests.size()); ++i) excludeQuests.push_back(i);
        }
        if (excludeQuests.empty()) return;
        currentQuest = ListUlti::TakeRandom(excludeQuests);
    } else {
        currentQuest = 0;
    }
    if (SideQuest* quest = Chosen()) quest->Init();

    if (!beginTween || !endTween) return;
    // The panel is put at its start at once, because the tweens below begin only after their
    // delay.
    Node().SetPosition(beginTween->Position());
    Node().SetLocalScale(beginTween->LocalScale());
    platform::tween::Move(Node(), endTween->Position(), kPanelSeconds).SetDelay(kPanelDelay);
    platform::tween::Scale(Node(), kPanelScale, kPanelSeconds).SetDelay(kPanelDelay);
}

void SideQuestManager::Show() {
    if (SideQuest* quest = Chosen()) quest->Node().SetActive(true);
}

void SideQuestManager::Hide() {
    if (SideQuest* quest = Chosen()) quest->Node().SetActive(false);
}

SideQuest* SideQuestManager::Chosen() const {
    // Covers both the -1 before a choice and index 0 with an empty list.
    if (currentQuest < 0 || currentQuest >= int(quests.size())) return nullptr;
    return quests[size_t(currentQuest)].Get();
}

}  // namespace game
