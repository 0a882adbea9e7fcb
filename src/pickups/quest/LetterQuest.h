#pragma once

#include "pickups/quest/WordQuest.h"
#include "platform/scene/Ref.h"

namespace platform {
class SpriteImage;
class Text;
}  // namespace platform

namespace game {

/// Collect the letters of a word, one at a time: the whole word wins the level and pays.
class LetterQuest : public WordQuest {
public:
    /// Coins for the whole word.
    static constexpr int kRewardGold = 100;

    /// The panel: the word, with the collected letters in yellow, and the progress bar's fill.
    platform::Ref<platform::Text> missionCharacter;
    platform::Ref<platform::SpriteImage> progressImage;

    /// Chooses a word and places its first letter; with no word to give, the quest does not start.
    void Init() override;

protected:
    void OnCollectLetter() override;

private:
    void Refresh();
};

}  // namespace game
