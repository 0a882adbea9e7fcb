/*
 * Runs the quest in which collecting a whole word wins the level. Each accepted letter raises the
 * count, after which either the next letter is placed or the level is won, the reward paid and the
 * completion announced. The panel is then redrawn from the word and the count alone.
 */
#include "pickups/quest/LetterQuest.h"

#include <algorithm>
#include <cctype>

#include "core/data/Profile.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "core/shared/EventBroker.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"

namespace game {

namespace {

constexpr std::string_view kStartLabel = "<size=40>收集字母:</size> ";
constexpr std::string_view kProgressLabel = "<size=40>收集字母</size> <color=yellow>";
constexpr std::string_view kDoneLabel = "Mission Accomplished";

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

}  // namespace

void LetterQuest::Init() {
    if (!StartWord()) return;
    if (missionCharacter) missionCharacter->SetText(std::string(kStartLabel) + Upper(mission));
    if (progressImage) progressImage->SetFillAmount(0.f);
}

void LetterQuest::OnCollectLetter() {
    if (!Node().IsActiveInHierarchy() || mission.empty()) return;
    ++collectedLetter;
    if (collectedLetter < int(mission.size())) {
        PlaceNextLetter();
    } else {
        if (LevelManager* level = LevelManager::Instance()) level->EndGame(LevelResult::Win);
        if (GameManager* root = GameManager::Instance()) root->GetProfile().AddGold(kRewardGold, "side_quest");
        if (EventBroker* broker = EventBroker::Instance()) broker->EmitSideQuestCompleteEvent();
    }
    Refresh();
}

// Needs a non-empty word, since the fill divides by its length; OnCollectLetter returns before
// this call when there is none.
void LetterQuest::Refresh() {
    const bool isDone = collectedLetter >= int(mission.size());
    if (missionCharacter) {
        std::string label(kDoneLabel);
        if (!isDone) {
            label = Upper(mission);
            // The closing tag goes into the bare word before the prefix is added, so the count
            // serves directly as the offset: with 2 letters of "BOMB" collected it lands between O
            // and M.
            label.insert(size_t(collectedLetter), "</color>");
            label = std::string(kProgressLabel) + label;
        }
        missionCharacter->SetText(label);
    }
    if (progressImage)
        progressImage->SetFillAmount(float(std::min(collectedLetter, int(mission.size()))) / float(mission.size()));
}

}  // namespace game
