#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/data/DataLevel.h"

namespace game {

/// The road through the level scenes, on one level record: the tutorials first, then the normal levels with a bonus
/// level every few wins, and once every normal level has been reached, normal levels drawn from a bag. A view over the
/// game root's settings, store and bag, made for each use.
class LevelOrder {
public:
    /// The scenes of the build and the tables that shape the road.
    struct Build {
        /// Normal levels between bonus levels, one entry per bonus visit; the last entry repeats.
        std::vector<int32_t> bonusStepInterstitial;
        /// Build indices of the first bonus, tutorial and normal scene; a negative one means that kind is absent.
        int32_t bonusStartIndex = 0;
        int32_t tutorialStartIndex = 0;
        int32_t levelStartIndex = 0;
        int32_t loopLevelMin = 0;  ///< The lowest normal level that the bag draws.
        int32_t sceneCount = 0;    ///< Scenes in the build; the normal ones run from `levelStartIndex` to the last.
    };

    /// Where the road reads and keeps the record.
    struct Store {
        std::function<int32_t()> maxLevelReached;    ///< The highest normal level stored as reached.
        std::function<void(const DataLevel&)> save;  ///< Stores the record.
    };

    /// `record` is the game root's record, the one that advances; `bag` outlives the view.
    LevelOrder(Build build, const Store& store, DataLevel& record, std::vector<int32_t>& bag)
        : build(std::move(build)), store(&store), record(&record), bag(&bag) {}

    /// The build index of `dataLevel`'s scene. An absent kind is skipped by advancing the record, so this may save it.
    /// A type outside the enumeration is an `std::invalid_argument`.
    int32_t BuildIndex(const DataLevel& dataLevel);
    /// Moves the record on to the level after the current one, and saves it.
    void Increase();
    /// The next normal level: in order until every one was reached, then drawn from the bag.
    int32_t NextNormalLevel();
    /// Sets up a record that has never been set up (a negative count to bonus) and saves it; others stay as they are.
    void SetUp(DataLevel& dataLevel) const;

    /// The number of normal levels in the build.
    int32_t NormalLevelCount() const { return build.sceneCount - build.levelStartIndex; }

private:
    Build build;
    const Store* store;
    DataLevel* record;
    std::vector<int32_t>* bag;
};

}  // namespace game
