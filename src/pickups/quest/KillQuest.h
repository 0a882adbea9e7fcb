#pragma once

#include "pickups/quest/WordQuest.h"

namespace game {

/// A killer's side quest: each letter of a word pays; after the word's last letter the quest is over.
class KillQuest : public WordQuest {
public:
    /// Coins for each letter.
    static constexpr int kLetterGold = 50;

    /// Chooses a word and places its first letter; with no word to give, the quest does not start.
    void Init() override;

protected:
    void OnCollectLetter() override;
};

}  // namespace game
