#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/RoadPlay.h"
#include "playtest/Driver.h"
#include "support/TempFolder.h"

namespace test {
namespace {

using Json = RoadPlay::Json;

/// Loads that fill the pools to what a match of this level uses at once, and loads counted after them.
constexpr int kWarmLoads = 4;
constexpr int kCountedLoads = 24;
/// Objects and listeners that may be out of their pool at the moment of counting: an effect still playing.
constexpr int kInFlight = 2;
/// MiB that the allocator may keep on top of what the game holds.
constexpr double kMemorySlackMb = 4.0;
/// Frames in the lobby before counting: shots of the last match that stuck in a wall linger a few seconds before
/// they go back to their pool.
constexpr int kSettleFrames = 60 * 4;

/// From the lobby into a match, then home by the pause menu, which loads the level again; back in the lobby.
void LoadOnce(RoadPlay& road) {
    road.EnterMatch();
    road.Run("step 30");
    road.PressWhenPressable("Controls/Pause");
    road.PressWhenPressable("UIPauseGame/HomeBtn");
    road.StepUntil("back in the lobby", [](const Json& state) { return state["loading"] == true; });
    road.StepUntilState("LOBBY");
}

// Every load of a level through the screens leaves what it loaded behind: past the pools' filling, the counts of
// objects, listeners, tweens and routines and the memory held stay where they were.
TEST(LevelLoadsTest, CountsLevelOffOverManyLoads) {
    TempFolder data;
    playtest::Driver driver({.dataFolder = data.Path()});
    RoadPlay road(driver);
    for (int load = 0; load < kWarmLoads; ++load) LoadOnce(road);
    driver.Step(kSettleFrames);
    const Json before = driver.Counts();
    for (int load = 0; load < kCountedLoads; ++load) LoadOnce(road);
    driver.Step(kSettleFrames);
    const Json after = driver.Counts();

    SCOPED_TRACE("before " + before.dump() + ", after " + after.dump());
    EXPECT_EQ(driver.State()["errors"], 0);
    const auto unpooled = [](const Json& counts) { return counts["objects"].get<int>() - counts["pooled"].get<int>(); };
    EXPECT_LE(unpooled(after), unpooled(before) + kInFlight);
    EXPECT_LE(after["listeners"].get<int>(), before["listeners"].get<int>() + kInFlight);
    EXPECT_LE(after["tweens"].get<int>(), before["tweens"].get<int>() + kInFlight);
    EXPECT_LE(after["routines"].get<int>(), before["routines"].get<int>() + kInFlight);
    EXPECT_LE(after["memoryMb"].get<double>(), before["memoryMb"].get<double>() + kMemorySlackMb);
    // The pools grow only while a match uses more at once than ever before, never by a level's worth.
    EXPECT_LE(after["pooled"].get<int>(), before["pooled"].get<int>() + kCountedLoads);
}

}  // namespace
}  // namespace test
