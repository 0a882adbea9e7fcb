#pragma once

#include <memory>
#include <string>

#include "pickups/quest/SideQuest.h"
#include "platform/scene/Ref.h"

namespace platform {
class SpriteImage;
class Text;
}  // namespace platform

namespace game {

class LetterData;

/// Collect the letters of a word, one at a time: the whole word wins the level and pays.
class LetterQuest : public SideQuest {
public:
    /// Coins for the whole word.
    static constexpr int kRewardGold = 100;

    std::shared_ptr<LetterData> letterData;
    /// The panel: the word, with the collected letters in yellow, and the progress bar's fill.
    platform::Ref<platform::Text> missionCharacter;
    platform::Ref<platform::SpriteImage> progressImage;

    /// Chooses a word and places its first letter; with no word to give, the quest does not start.
    void Init() override;
    const std::string& Mission() const { return mission; }
    int CollectedLetter() const { return collectedLetter; }

protected:
    void Awake() override;

private:
    void OnCollectLetter();
    void Refresh();

    std::string mission;
    int collectedLetter = 0;
};

}  // namespace game
