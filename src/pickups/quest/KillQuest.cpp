#include "pickups/quest/KillQuest.h"

#include "core/data/Profile.h"
#include "core/flow/GameManager.h"
#include "core/services/EventBroker.h"
#include "pickups/quest/LetterData.h"
#include "pickups/quest/LetterSpawner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"

namespace game {

void KillQuest::Awake() {
    if (EventBroker* broker = EventBroker::Instance()) broker->OnLetterCollected.Add(this, &KillQuest::OnCollectLetter);
}

void KillQuest::Init() {
    const std::string word = letterData ? letterData->GetRandomMission() : std::string();
    if (word.empty()) return;
    SideQuest::Init();
    LetterSpawner::Data() = letterData;
    collectedLetter = 0;
    mission = word;
    LetterSpawner::Spawn(mission.front());
}

void KillQuest::OnCollectLetter() {
    // After the word's last letter the quest is over: a stray letter event pays nothing more.
    if (!Node().IsActiveInHierarchy() || collectedLetter >= int(mission.size())) return;
    platform::Log::Info("Respawn letter");
    ++collectedLetter;
    if (GameManager* root = GameManager::Instance()) root->GetProfile().AddGold(kLetterGold, "Collect_letter");
    if (collectedLetter < int(mission.size())) LetterSpawner::Spawn(mission[size_t(collectedLetter)]);
}

}  // namespace game
