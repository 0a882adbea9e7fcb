#pragma once

#include <memory>
#include <string>

#include "pickups/quest/SideQuest.h"

namespace game {

class LetterData;

/// A killer's side quest: each letter of a word pays; after the word's last letter the quest is over.
class KillQuest : public SideQuest {
public:
    /// Coins for each letter.
    static constexpr int kLetterGold = 50;

    std::shared_ptr<LetterData> letterData;

    /// Chooses a word and places its first letter; with no word to give, the quest does not start.
    void Init() override;
    const std::string& Mission() const { return mission; }
    int CollectedLetter() const { return collectedLetter; }

protected:
    void Awake() override;

private:
    void OnCollectLetter();

    std::string mission;
    int collectedLetter = 0;
};

}  // namespace game
