/*
 * Gives word quests their shared start and letter placement, and routes the broker's letter event
 * to the derived class.
 */
#include "pickups/quest/WordQuest.h"

#include "core/shared/EventBroker.h"
#include "pickups/quest/LetterData.h"
#include "pickups/quest/LetterSpawner.h"

namespace game {

void WordQuest::Awake() {
    if (EventBroker* broker = EventBroker::Instance())
        broker->OnLetterCollected.Add(this, [this] { OnCollectLetter(); });
}

bool WordQuest::StartWord() {
    const std::string word = letterData ? letterData->GetRandomMission() : std::string();
    if (word.empty()) return false;
    SideQuest::Init();
    // The data, count and word must all be set before PlaceNextLetter, which indexes the word by
    // the count and spawns from the shared data.
    LetterSpawner::Data() = letterData;
    collectedLetter = 0;
    mission = word;
    PlaceNextLetter();
    return true;
}

void WordQuest::PlaceNextLetter() const {
    LetterSpawner::Spawn(mission[size_t(collectedLetter)]);
}

}  // namespace game
