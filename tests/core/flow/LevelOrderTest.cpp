#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/flow/LevelOrder.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using ::testing::UnorderedElementsAre;

/// Two bonus scenes (1, 2), two tutorials (3, 4) and five normal levels (5 to 9).
LevelOrder::Build SmallBuild() {
    return {.bonusStepInterstitial = {2, 3},
            .bonusStartIndex = 1,
            .tutorialStartIndex = 3,
            .levelStartIndex = 5,
            .loopLevelMin = 3,
            .sceneCount = 10};
}

class LevelOrderTest : public test::WorldTest {
protected:
    LevelOrderTest() {
        store.maxLevelReached = [this] { return maxReached; };
        // As the player data does: storing a normal level raises the highest one reached.
        store.save = [this](const DataLevel& saved) {
            saves.push_back(saved);
            if (saved.levelType == LevelType::NormalLevel) maxReached = std::max(maxReached, saved.level);
        };
    }

    LevelOrder Order(LevelOrder::Build build = SmallBuild()) {
        return LevelOrder(std::move(build), store, record, bag);
    }

    LevelOrder::Store store;
    DataLevel record;
    std::vector<int32_t> bag;
    std::vector<DataLevel> saves;
    int32_t maxReached = 0;
};

TEST_F(LevelOrderTest, FirstRunSetUp) {
    // A fresh install starts on the first tutorial.
    Order().SetUp(record);
    EXPECT_EQ(record.levelType, LevelType::Tutorial);
    EXPECT_EQ(record.levelCountToBonus, 2);
    EXPECT_EQ(record.bonusStepInterstitialIndex, 0);
    EXPECT_EQ(record.level, 1);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(Order().BuildIndex(record), 3);

    // A record of an older version past its first level becomes a normal level within the build.
    DataLevel older{.level = 40, .levelType = LevelType::Tutorial, .displayLevel = 12};
    Order().SetUp(older);
    EXPECT_EQ(older.levelType, LevelType::NormalLevel);
    EXPECT_EQ(older.level, 5);

    // A record that is set up already stays as it is.
    DataLevel set{.level = 3, .levelType = LevelType::Bonus, .levelCountToBonus = 0, .displayLevel = 9};
    Order().SetUp(set);
    EXPECT_EQ(set.levelType, LevelType::Bonus);
    EXPECT_EQ(set.level, 3);
    EXPECT_EQ(saves.size(), 2u);
}

TEST_F(LevelOrderTest, WinsWalkTutorialsThenNormalLevelsWithBonusVisits) {
    Order().SetUp(record);
    record.isKeyCollected = true;
    // After each win: type, level, count to bonus, step index, shown level, scene.
    using Step = std::tuple<LevelType, int32_t, int32_t, int32_t, int32_t, int32_t>;
    const std::vector<Step> road{
        {LevelType::Tutorial, 2, 1, 0, 2, 4},     // a tutorial won before the last one counts down
        {LevelType::NormalLevel, 1, 1, 0, 3, 5},  // the last tutorial leads to normal level 1, count kept
        {LevelType::Bonus, 1, 0, 0, 4, 1},        // the count ran out: the first bonus level
        {LevelType::NormalLevel, 2, 3, 1, 5, 6},  // the next step of the table
        {LevelType::NormalLevel, 3, 2, 1, 6, 7},
        {LevelType::NormalLevel, 4, 1, 1, 7, 8},
        {LevelType::Bonus, 2, 0, 1, 8, 2},
        {LevelType::NormalLevel, 5, 3, 1, 9, 9},  // the table's last entry repeats
    };
    for (size_t win = 0; win < road.size(); ++win) {
        SCOPED_TRACE(win + 1);
        Order().Increase();
        const DataLevel saved = saves.back();
        EXPECT_EQ(Step(record.levelType, record.level, record.levelCountToBonus, record.bonusStepInterstitialIndex,
                       record.displayLevel, Order().BuildIndex(record)),
                  road[win]);
        EXPECT_FALSE(record.isKeyCollected);
        EXPECT_EQ(saved.displayLevel, record.displayLevel);
    }
    EXPECT_EQ(record.bonusLevelIndex, 2);
}

TEST_F(LevelOrderTest, TheGameRootsDefaultFiguresGiveItsRoad) {
    // Bonus scenes 1 and 2, one tutorial at 3, normal levels from scene 4, a bonus visit every 5 wins.
    const LevelOrder::Build defaults{.bonusStepInterstitial = {5},
                                     .bonusStartIndex = 1,
                                     .tutorialStartIndex = 3,
                                     .levelStartIndex = 4,
                                     .loopLevelMin = 5,
                                     .sceneCount = 24};
    Order(defaults).SetUp(record);
    std::vector<std::pair<LevelType, int32_t>> scenes{{record.levelType, Order(defaults).BuildIndex(record)}};
    for (int win = 0; win < 19; ++win) {
        Order(defaults).Increase();
        scenes.emplace_back(record.levelType, Order(defaults).BuildIndex(record));
    }
    using enum LevelType;
    const std::vector<std::pair<LevelType, int32_t>> expected{
        {Tutorial, 3},     {NormalLevel, 4},  {NormalLevel, 5},  {NormalLevel, 6},  {NormalLevel, 7},
        {NormalLevel, 8},  {Bonus, 1},        {NormalLevel, 9},  {NormalLevel, 10}, {NormalLevel, 11},
        {NormalLevel, 12}, {NormalLevel, 13}, {Bonus, 2},        {NormalLevel, 14}, {NormalLevel, 15},
        {NormalLevel, 16}, {NormalLevel, 17}, {NormalLevel, 18}, {Bonus, 1},        {NormalLevel, 19},
    };
    EXPECT_EQ(scenes, expected);
    EXPECT_EQ(record.displayLevel, 20);
}

TEST_F(LevelOrderTest, BonusLevelsStartOverPastTheLastBonusScene) {
    maxReached = 5;
    record = {.level = 5, .levelType = LevelType::NormalLevel, .levelCountToBonus = 1, .bonusLevelIndex = 2};
    Order().Increase();
    EXPECT_EQ(record.levelType, LevelType::Bonus);
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.bonusLevelIndex, 1);
}

TEST_F(LevelOrderTest, FiveNormalWinsAfterABonusLevelLeadToTheNext) {
    LevelOrder::Build build = SmallBuild();
    build.bonusStepInterstitial = {5};
    build.sceneCount = 20;
    record = {.level = 1, .levelType = LevelType::Bonus, .bonusStepInterstitialIndex = 0, .bonusLevelIndex = 1};
    Order(build).Increase();
    EXPECT_EQ(record.levelCountToBonus, 5);
    for (int win = 1; win < 5; ++win) {
        Order(build).Increase();
        EXPECT_EQ(record.levelType, LevelType::NormalLevel) << win;
    }
    Order(build).Increase();
    EXPECT_EQ(record.levelType, LevelType::Bonus);
    EXPECT_EQ(record.level, 2);
}

TEST_F(LevelOrderTest, AbsentKindsAreSkipped) {
    // No tutorials: a tutorial record moves on to normal level 1 as soon as its scene is asked for.
    LevelOrder::Build noTutorials = SmallBuild();
    noTutorials.tutorialStartIndex = -1;
    EXPECT_EQ(Order(noTutorials).BuildIndex(record), 5);
    EXPECT_EQ(record.levelType, LevelType::NormalLevel);
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.displayLevel, 2);
    ASSERT_EQ(saves.size(), 1u);

    // No bonus levels: the bonus visit is skipped within the same win, so the shown level rises by 2.
    LevelOrder::Build noBonus = SmallBuild();
    noBonus.bonusStartIndex = -1;
    maxReached = 2;
    record = {.level = 2,
              .levelType = LevelType::NormalLevel,
              .levelCountToBonus = 1,
              .bonusStepInterstitialIndex = 0,
              .displayLevel = 4};
    Order(noBonus).Increase();
    EXPECT_EQ(record.levelType, LevelType::NormalLevel);
    EXPECT_EQ(record.level, 3);
    EXPECT_EQ(record.bonusLevelIndex, 3);
    EXPECT_EQ(record.levelCountToBonus, 3);
    EXPECT_EQ(record.displayLevel, 6);

    // Normal levels from scene 0: no bonus visit, the count keeps falling.
    LevelOrder::Build fromZero = SmallBuild();
    fromZero.levelStartIndex = 0;
    record = {.level = 1, .levelType = LevelType::NormalLevel, .levelCountToBonus = 1};
    maxReached = 1;
    Order(fromZero).Increase();
    EXPECT_EQ(record.levelType, LevelType::NormalLevel);
    EXPECT_EQ(record.level, 2);
    EXPECT_EQ(record.levelCountToBonus, 0);
}

TEST_F(LevelOrderTest, ATypeOutsideTheEnumerationIsRefused) {
    record.levelType = LevelType(3);
    EXPECT_THROW(Order().BuildIndex(record), std::invalid_argument);
    EXPECT_THROW(Order().Increase(), std::invalid_argument);
    EXPECT_TRUE(saves.empty());
}

TEST_F(LevelOrderTest, NormalLevelsComeInOrderThenFromTheBag) {
    maxReached = 3;
    EXPECT_EQ(Order().NextNormalLevel(), 4);
    EXPECT_TRUE(bag.empty());

    // Every level reached: a bag of 3..5, each drawn entry played as its successor and the top one as the floor.
    maxReached = 5;
    record.level = 1;
    for (int round = 0; round < 3; ++round) {
        std::vector<int32_t> drawn;
        for (int i = 0; i < 3; ++i) drawn.push_back(Order().NextNormalLevel());
        EXPECT_THAT(drawn, UnorderedElementsAre(4, 5, 3));
        EXPECT_TRUE(bag.empty());
    }

    // The current level's number is taken out of a fresh bag before the draw.
    record.level = 4;
    std::vector<int32_t> drawn{Order().NextNormalLevel(), Order().NextNormalLevel()};
    EXPECT_THAT(drawn, UnorderedElementsAre(4, 3));
    EXPECT_TRUE(bag.empty());
}

TEST_F(LevelOrderTest, ALoopFloorAboveTheLastLevelReplaysTheLastLevel) {
    LevelOrder::Build build = SmallBuild();
    build.loopLevelMin = 9;
    maxReached = 5;
    EXPECT_EQ(Order(build).NextNormalLevel(), 5);
}

}  // namespace
}  // namespace game
