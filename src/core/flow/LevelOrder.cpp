/*
 * Advances one level record through tutorial, normal and bonus scenes and turns a level into its
 * scene's build index. BuildIndex and Increase call each other: an absent kind is skipped by
 * advancing the record, and the advance asks for build indices to find where a kind ends. Those
 * comparisons rely on the bonus scenes ending where the tutorials start, and the tutorials ending
 * where the normal levels start. A fresh record needs SetUp first, to get its count to the next
 * bonus.
 */
#include "core/flow/LevelOrder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/scene/Random.h"

namespace game {

namespace {

[[noreturn]] void ThrowBadType(LevelType type) {
    throw std::invalid_argument("Level type " + std::to_string(int32_t(type)) + " is not supported");
}

}  // namespace

int32_t LevelOrder::BuildIndex(const DataLevel& dataLevel) {
    const DataLevel* asked = &dataLevel;
    while (true) {
        int32_t start = 0;
        switch (asked->levelType) {
            case LevelType::NormalLevel: start = build.levelStartIndex; break;
            case LevelType::Tutorial: start = build.tutorialStartIndex; break;
            case LevelType::Bonus: start = build.bonusStartIndex; break;
            default: ThrowBadType(asked->levelType);
        }
        // Levels count from 1, so with a start of 4 level 3 is scene 6.
        if (start >= 0) return start + asked->level - 1;
        // That kind is absent from the build: the record moves past it and is asked again.
        Increase();
        asked = record;
    }
}

void LevelOrder::Increase() {
    DataLevel& data = *record;
    switch (data.levelType) {
        case LevelType::NormalLevel:
            data.levelCountToBonus -= 1;
            if (data.levelCountToBonus > 0 || build.levelStartIndex < 1) {
                data.level = NextNormalLevel();
            } else {
                // With bonus scenes at 0 to 2 and tutorials from 3, bonus level 4 maps to index 3
                // and so becomes level 1.
                data.level = data.bonusLevelIndex + 1;
                data.levelType = LevelType::Bonus;
                // Past the last bonus scene the bonus levels start over.
                if (BuildIndex(data) == build.tutorialStartIndex) data.level = 1;
                data.bonusLevelIndex = data.level;
            }
            break;
        case LevelType::Tutorial:
            // The absent case is tested first, since BuildIndex on an absent tutorial would call
            // back into Increase without end.
            if (build.tutorialStartIndex < 0 || BuildIndex(data) + 1 == build.levelStartIndex) {
                data.level = 1;
                data.levelType = LevelType::NormalLevel;
            } else {
                data.level += 1;
                data.levelCountToBonus -= 1;
            }
            break;
        case LevelType::Bonus: {
            const auto lastStep = int32_t(build.bonusStepInterstitial.size()) - 1;
            // With steps {3, 5}, SetUp uses the 3 and every bonus visit after it yields 5. An
            // empty table makes at() throw.
            data.bonusStepInterstitialIndex = std::min(data.bonusStepInterstitialIndex + 1, lastStep);
            data.levelCountToBonus = build.bonusStepInterstitial.at(size_t(data.bonusStepInterstitialIndex));
            data.level = NextNormalLevel();
            data.levelType = LevelType::NormalLevel;
            break;
        }
        default: ThrowBadType(data.levelType);
    }
    data.isKeyCollected = false;
    data.displayLevel += 1;
    store->save(data);
}

int32_t LevelOrder::NextNormalLevel() {
    const int32_t count = NormalLevelCount();
    const int32_t reached = store->maxLevelReached();
    if (reached + 1 <= count) return reached + 1;

    // The bag lasts between calls and is refilled only when empty. With a floor of 3 and 5 levels,
    // the entries 3, 4 and 5 stand for playing levels 4, 5 and 3.
    auto& entries = *bag;
    if (entries.empty()) {
        for (int32_t level = build.loopLevelMin; level <= count; ++level) entries.push_back(level);
    }
    // A loop floor above the last level leaves nothing to draw: the last level is played again.
    if (entries.empty()) return count;
    // A single entry is kept even if it matches, so that the draw has something to take.
    if (entries.size() >= 2) {
        const auto current = std::ranges::find(entries, record->level);
        if (current != entries.end()) entries.erase(current);
    }
    const auto drawn = entries.begin() + std::ptrdiff_t(platform::Random().Index(entries.size()));
    const int32_t entry = *drawn;
    entries.erase(drawn);
    // The level played is the entry's successor, the top entry wrapping to the loop floor.
    return entry + 1 > count ? build.loopLevelMin : entry + 1;
}

void LevelOrder::SetUp(DataLevel& dataLevel) const {
    if (dataLevel.levelCountToBonus >= 0) return;
    dataLevel.bonusStepInterstitialIndex = 0;
    dataLevel.levelType = dataLevel.displayLevel == 1 ? LevelType::Tutorial : LevelType::NormalLevel;
    dataLevel.levelCountToBonus = build.bonusStepInterstitial.at(0);
    // A stored level past the end is pulled back: 12 becomes 10 in a build of 10 normal levels.
    dataLevel.level = std::min(dataLevel.level, NormalLevelCount());
    store->save(dataLevel);
}

}  // namespace game
