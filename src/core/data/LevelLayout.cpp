/*
 * Takes the start indexes of the level kinds from the game root and derives from them how many
 * scenes a kind has.
 */
#include "core/data/LevelLayout.h"

#include "core/flow/GameManager.h"
#include "platform/scene/SceneManager.h"

namespace game {

std::optional<LevelLayout> LevelLayout::Current() {
    const GameManager* root = GameManager::Instance();
    if (!root) return std::nullopt;
    return LevelLayout{platform::Scenes().BuildCount(), root->bonusStartIndex, root->tutorialStartIndex,
                       root->levelStartIndex};
}

int32_t LevelLayout::LevelCount(LevelType type) const {
    int32_t start = -1;
    int32_t end = -1;
    switch (type) {
        case LevelType::NormalLevel: start = levelStartIndex, end = buildCount; break;
        case LevelType::Tutorial: start = tutorialStartIndex, end = levelStartIndex; break;
        case LevelType::Bonus:
            start = bonusStartIndex;
            // Without tutorials the bonus levels run up to the normal ones: starts of 2, -1 and 6
            // give 6 - 2 = 4.
            end = tutorialStartIndex >= 0 ? tutorialStartIndex : levelStartIndex;
            break;
    }
    // An absent kind (start -1) or an absent next kind (end -1) gives 0, not a negative count.
    return start >= 0 && end > start ? end - start : 0;
}

}  // namespace game
