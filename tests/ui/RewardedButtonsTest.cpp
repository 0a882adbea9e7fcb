#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "ui/MetaRoad.h"

namespace test {
namespace {

/// What the device can answer to a request for a rewarded video.
enum class Answer { Video, Interstitial, None, Offline };

std::string NameOf(Answer answer) {
    switch (answer) {
        case Answer::Video: return "video";
        case Answer::Interstitial: return "interstitial";
        case Answer::None: return "none";
        case Answer::Offline: return "offline";
    }
    return {};
}

class RewardedButtonsTest : public MetaRoad {
protected:
    /// A rewarded button: how a fresh player reaches it, its own placement, and whether its reward was granted.
    struct Row {
        std::string button;
        std::string placement;
        std::optional<int> displayLevel;
        std::function<void(RewardedButtonsTest&)> reach;
        std::function<bool(RewardedButtonsTest&)> isGranted;
    };

    static void Lobby(RewardedButtonsTest& road) {
        road.StepUntilState("LOBBY");
        road.WaitPressable("UiMainLobby/Play");
    }
};

TEST_F(RewardedButtonsTest, EveryRewardedButtonAsksWithItsOwnPlacementAndGrantsOnlyForAWatchedVideo) {
    const std::vector<Row> rows{
        {"UiWin/btnX3Coin", "video_x3_gold_end_game", std::nullopt,
         [](RewardedButtonsTest& road) {
             Lobby(road);
             road.WinTheMatch();
             road.WaitPressable("UiWin/btnX3Coin");
         },
         [](RewardedButtonsTest& road) { return road.Gold() >= 200; }},
        {"UiLose/btnRevive", "video_reward_revive", 2,
         [](RewardedButtonsTest& road) {
             Lobby(road);
             road.PlayUntilDecided();
             road.WaitPressable("UiLose/btnRevive");
         },
         [](RewardedButtonsTest& road) { return road.State()["gameState"] != "END_GAME"; }},
        {"PopupRewardEndGame/btnX2", "video_reward_end_game", std::nullopt,
         [](RewardedButtonsTest& road) {
             Lobby(road);
             road.Press("DailyGiftUI/btnReward");
             road.WaitPressable("PopupRewardEndGame/btnX2");
         },
         [](RewardedButtonsTest& road) { return road.Gold() >= 400; }},
        {"PopupChestKey/btnVideo", "video_reward_chest_key", std::nullopt,
         [](RewardedButtonsTest& road) {
             road.Run("pref KEY int 3");
             road.StepUntilState("LOBBY");
             for (int chest = 0; chest < 3; ++chest) {
                 road.PressWhenPressable("PopupChestKey/listChest/" + std::to_string(chest) + "/btnChest");
             }
             road.WaitPressable("PopupChestKey/btnVideo");
         },
         [](RewardedButtonsTest& road) { return road.Keys() == 3; }},
        {"LuckyWheel/btnVideoSpin", "video_reward_lucky_wheel", std::nullopt,
         [](RewardedButtonsTest& road) {
             Lobby(road);
             road.Press("UiMainLobby/btnLuckySpin");
             road.WaitPressable("LuckyWheel/btnVideoSpin");
         },
         [](RewardedButtonsTest& road) { return road.Pref("NumberWatchVideoSpin") == 1; }},
        {"UIUpgrade/items/3/btnWatchVideo", "video_reward_upgrade_Damage", 6,
         [](RewardedButtonsTest& road) {
             Lobby(road);
             road.WaitPressable("UIUpgrade/items/3/btnWatchVideo");
         },
         [](RewardedButtonsTest& road) { return road.TextOf("UIUpgrade/items/3/txtLevel") == "LV2"; }},
    };

    for (const Row& row : rows) {
        for (const Answer answer : {Answer::Video, Answer::Interstitial, Answer::None, Answer::Offline}) {
            SCOPED_TRACE(row.button + " with " + NameOf(answer));
            StartFresh(row.displayLevel, answer == Answer::Offline ? "video" : NameOf(answer));
            row.reach(*this);
            ASSERT_FALSE(HasFailure());
            if (answer == Answer::Offline) Run("network off");
            ShownAds("rewarded");
            Press(row.button);
            Step(5 * kSecond);  // a video, or a patient request giving up

            const bool isVideo = answer == Answer::Video;
            EXPECT_EQ(row.isGranted(*this), isVideo);
            const std::vector<std::string> asked = ShownAds(isVideo ? "rewarded" : "interstitial");
            if (answer == Answer::Video || answer == Answer::Interstitial) {
                EXPECT_THAT(asked, ::testing::Contains(row.placement)) << "asked with its own placement";
                EXPECT_FALSE(IsShown("PopupDialogCanvas/text")) << "nothing to tell";
            } else {
                EXPECT_THAT(asked, ::testing::IsEmpty());
                EXPECT_EQ(TextOf("PopupDialogCanvas/text"), answer == Answer::None ? "No Video!" : "No Internet!");
            }
            EXPECT_EQ(State()["errors"], 0);
        }
    }
}

}  // namespace
}  // namespace test
