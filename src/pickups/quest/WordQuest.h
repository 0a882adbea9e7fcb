#pragma once

#include <memory>
#include <string>

#include "pickups/quest/SideQuest.h"

namespace game {

class LetterData;

/// What the letter and kill quests share: a word of their letter data, whose letters appear on the map one at a time
/// and are heard as they are collected.
class WordQuest : public SideQuest {
public:
    std::shared_ptr<LetterData> letterData;

    const std::string& Mission() const { return mission; }
    int CollectedLetter() const { return collectedLetter; }

protected:
    /// Listens to the letters collected, from the first time the quest's object is active.
    void Awake() override;
    /// Chooses a word, shows the quest and places the word's first letter; with no word to give, starts nothing and
    /// answers false.
    bool StartWord();
    /// Places the word's letter that is to be collected next.
    void PlaceNextLetter() const;
    /// A letter was collected anywhere in the level.
    virtual void OnCollectLetter() = 0;

    std::string mission;
    int collectedLetter = 0;
};

}  // namespace game
