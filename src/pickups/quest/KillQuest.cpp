#include "pickups/quest/KillQuest.h"

#include "core/data/Profile.h"
#include "core/flow/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"

namespace game {

void KillQuest::Init() {
    StartWord();
}

void KillQuest::OnCollectLetter() {
    // After the word's last letter the quest is over: a stray letter event pays nothing more.
    if (!Node().IsActiveInHierarchy() || collectedLetter >= int(mission.size())) return;
    platform::Log::Info("Respawn letter");
    ++collectedLetter;
    if (GameManager* root = GameManager::Instance()) root->GetProfile().AddGold(kLetterGold, "Collect_letter");
    if (collectedLetter < int(mission.size())) PlaceNextLetter();
}

}  // namespace game
