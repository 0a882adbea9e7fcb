#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "playtest/Campaign.h"
#include "playtest/Driver.h"
#include "playtest/ScreenWalker.h"
#include "support/TempFolder.h"

namespace test {
namespace {

using nlohmann::ordered_json;
using testing::HasSubstr;

// A fresh install plays through consent, lobby, role choice, the first lesson's free revive and the win screens into
// the level after it; a sound run of two levels ends at its second win.
TEST(CampaignTest, WinsLevelsInARowThroughTheScreens) {
    TempFolder data;
    playtest::Driver driver({.dataFolder = data.Path()});
    playtest::Campaign campaign(driver, {.levels = 2});
    std::ostringstream progress;
    const ordered_json summary = campaign.Run(progress);

    EXPECT_FALSE(campaign.Failure()) << *campaign.Failure();
    EXPECT_EQ(summary["won"], 2);
    EXPECT_EQ(summary["errors"], 0);
    const ordered_json& matches = summary["matches"];
    ASSERT_EQ(matches.size(), summary["won"].get<size_t>() + summary["lost"].get<size_t>());
    EXPECT_EQ(matches.back()["result"], "Win");
    for (const ordered_json& match : matches) {
        EXPECT_FALSE(match["scene"].get<std::string>().empty()) << match.dump();
        EXPECT_FALSE(match["role"].get<std::string>().empty()) << match.dump();
        EXPECT_GT(match["seconds"].get<double>(), 0.0) << match.dump();
        EXPECT_TRUE(match["side"] == "human" || match["side"] == "killer") << match.dump();
    }
    EXPECT_NE(matches.front()["scene"], matches.back()["scene"]) << "the second win is on the next level";
    // The last win's screen is left to the player, so only the first win has moved the stored level on.
    EXPECT_EQ(driver.State()["level"]["displayLevel"], 2);
    EXPECT_THAT(progress.str(), HasSubstr("2 of 2 won"));
    int tallied = 0;
    for (const auto& [scene, sides] : summary["levels"].items()) {
        for (const auto& [side, tally] : sides.items()) tallied += tally["played"].get<int>();
    }
    EXPECT_EQ(tallied, int(matches.size())) << summary["levels"].dump();
}

// A run in which nothing is tapped, started or ended for longer than the stuck limit fails, and says where it stood.
TEST(CampaignTest, ARunPastTheStuckLimitFails) {
    TempFolder data;
    playtest::Driver driver({.dataFolder = data.Path()});
    playtest::Campaign campaign(driver, {.levels = 1, .stuckFrames = 60});
    std::ostringstream progress;
    const ordered_json summary = campaign.Run(progress);

    ASSERT_TRUE(campaign.Failure());
    EXPECT_THAT(*campaign.Failure(), HasSubstr("stuck for 60 frames in "));
    EXPECT_EQ(summary["won"], 0);
}

ordered_json Widget(const std::string& name, bool isPressable) {
    return {{"name", name}, {"pressable", isPressable}};
}

// The next tap is the first road button that can be pressed, the topmost of its name; a button that merely closes
// a screen is tapped only once the road has waited, and a chest only with a key.
TEST(CampaignTest, TheWalkerTapsTheRoadsPressableButtonsFirst) {
    const ordered_json covered = {Widget("UiMainLobby/btnHide", false), Widget("PopupOffer/btnClose", true)};
    EXPECT_EQ(playtest::ScreenWalker::NextStep(covered, false, true), std::nullopt);
    EXPECT_EQ(playtest::ScreenWalker::NextStep(covered, true, true), "PopupOffer/btnClose");

    const ordered_json chestRoom = {Widget("PopupChestKey/btnClose", true),
                                    Widget("PopupChestKey/listChest/0/btnChest", false),
                                    Widget("PopupChestKey/listChest/4/btnChest", true)};
    EXPECT_EQ(playtest::ScreenWalker::NextStep(chestRoom, false, true), "PopupChestKey/listChest/4/btnChest");
    // Without a key a chest asks for a video, and tapping it again and again would never leave the room.
    EXPECT_EQ(playtest::ScreenWalker::NextStep(chestRoom, false, false), "PopupChestKey/btnClose");

    const ordered_json lose = {Widget("UiLose/btnRevive", true), Widget("UiLose/btnRetry", true),
                               Widget("PopupRewardEndGame/btnClaim", true)};
    EXPECT_EQ(playtest::ScreenWalker::NextStep(lose, false, true), "PopupRewardEndGame/btnClaim");
    EXPECT_EQ(playtest::ScreenWalker::NextStep(ordered_json::array({lose[0], lose[1]}), false, true),
              "UiLose/btnRetry");
}

ordered_json Played(const std::string& scene, const std::string& side, const std::string& result, double seconds) {
    return {{"scene", scene}, {"side", side}, {"result", result}, {"seconds", seconds}};
}

// The balance table splits matches by scene and side, counts only wins as won, and takes the median of an even count
// as the mean of its middle pair.
TEST(CampaignTest, TheLevelTableCountsEachSceneAndSideApart) {
    const ordered_json matches = {Played("Market", "human", "Lose", 10.0), Played("Backyard", "human", "Win", 40.0),
                                  Played("Market", "human", "Win", 50.0),  Played("Market", "killer", "Win", 30.0),
                                  Played("Market", "human", "Win", 20.0),  Played("Market", "human", "Lose", 90.0)};
    const ordered_json table = playtest::Campaign::LevelTable(matches);

    EXPECT_EQ(table.begin().key(), "Market") << "scenes stand in the order first played";
    EXPECT_EQ(table["Market"]["human"], ordered_json({{"played", 4}, {"won", 2}, {"medianSeconds", 35.0}}));
    EXPECT_EQ(table["Market"]["killer"], ordered_json({{"played", 1}, {"won", 1}, {"medianSeconds", 30.0}}));
    EXPECT_EQ(table["Backyard"].size(), 1u);
    EXPECT_TRUE(playtest::Campaign::LevelTable(ordered_json::array()).empty());
}

}  // namespace
}  // namespace test
