/*
 * Plays the paying parts of the lobby through their widgets: the chest room, the lucky wheel, the
 * daily gift and the upgrades. Each test starts a game, writes any preferences it needs, and steps
 * to the lobby, where those values decide what is open. It then presses buttons and compares
 * coins, stored ownership and label texts, with the clock moved forward in place of long waits.
 * Payouts that vary are checked as ranges, and several tests restart the game to show that the
 * result was stored.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/flow/GameManager.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/SpriteImage.h"
#include "ui/MetaRoad.h"
#include "ui/UiController.h"
#include "ui/popup/PopupRewardEndGame.h"

namespace test {
namespace {

using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Le;

class LobbyMetaRoadTest : public MetaRoad {
protected:
    /// Opens a closed chest and answers the coins that it paid.
    int OpenChest(int index) {
        // The difference in coins is the answer, so a chest that holds an item gives 0. The gain
        // has to be booked by the press itself, as no frame is stepped here before the second
        // reading.
        const int before = Gold();
        Press(fmt::format("PopupChestKey/listChest/{}/btnChest", index));
        return Gold() - before;
    }
    // Gives the preference key that marks an item as owned: HAT and 1 make DataTypeSkinHAT1, which
    // holds 1 once the item is owned and is absent before.
    static std::string Owned(std::string_view kind, int id) { return fmt::format("DataTypeSkin{}{}", kind, id); }
};

TEST_F(LobbyMetaRoadTest, AChestRoomVisitPaysCoinsThenThePrizeAfterAVideoThenCoinsAgain) {
    Start();
    // Three keys are stored before the lobby is reached, since the chest room opens on arrival
    // there.
    Run("pref KEY int 3");
    StepUntilState("LOBBY");
    WaitPressable("PopupChestKey/btnClose");
    EXPECT_EQ(TextOf("PopupChestKey/btnClose"), "NO THANKS");
    EXPECT_FALSE(IsPressable("UiMainLobby/btnHide")) << "the room covers the lobby";
    // Null when no index has been stored yet; the later check then expects 1, as if counting up
    // from 0.
    const Json prizeIndex = Pref("CurrentRewardEndGame");

    for (int chest : {0, 1, 2}) {
        EXPECT_THAT(OpenChest(chest), AllOf(Ge(100), Le(249))) << "without a video a chest holds coins";
    }
    EXPECT_EQ(Keys(), 0);
    EXPECT_EQ(Pref("CurrentRewardEndGame"), prizeIndex) << "no prize yet";
    EXPECT_FALSE(IsShown("PopupChestKey/btnClose"));
    // The three chests have used up the three keys, so a fourth is refused with a message and
    // stays closed for the prize below.
    Press("PopupChestKey/listChest/3/btnChest");
    EXPECT_EQ(TextOf("PopupDialogCanvas/text"), "Not Enough Key");
    Press("PopupDialogCanvas/btnClose");

    // The first chest after a video holds the prize, the first hat of the prize table; the others coins.
    Press("PopupChestKey/btnVideo");
    Step(4 * kSecond);
    EXPECT_EQ(Keys(), 3);
    EXPECT_EQ(TextOf("PopupChestKey/btnClose"), "DONE");
    EXPECT_EQ(Pref(Owned("HAT", 1)), nullptr);
    EXPECT_EQ(OpenChest(3), 0) << "the prize is an item, not coins";
    EXPECT_EQ(Pref(Owned("HAT", 1)), 1);
    EXPECT_EQ(Pref("CurrentRewardEndGame"), prizeIndex.is_null() ? 1 : prizeIndex.get<int>() + 1);
    EXPECT_THAT(OpenChest(4), AllOf(Ge(100), Le(249))) << "once per visit";
    EXPECT_THAT(OpenChest(5), AllOf(Ge(100), Le(249)));

    // A second video, three chests of coins, and then only closing.
    Press("PopupChestKey/btnVideo");
    Step(4 * kSecond);
    for (int chest : {6, 7, 8}) EXPECT_THAT(OpenChest(chest), AllOf(Ge(100), Le(249)));
    EXPECT_FALSE(IsShown("PopupChestKey/btnVideo")) << "two videos a visit";
    EXPECT_FALSE(IsShown("PopupChestKey/btnDone"));
    Press("PopupChestKey/btnClose");
    WaitPressable("UiMainLobby/btnHide");
    EXPECT_EQ(ShownAds("rewarded"), (std::vector<std::string>{"video_reward_chest_key", "video_reward_chest_key"}));

    Restart();
    StepUntilState("LOBBY");
    EXPECT_EQ(Pref(Owned("HAT", 1)), 1) << "the prize survives a restart";
    EXPECT_FALSE(IsShown("PopupChestKey/btnClose")) << "no keys, no chest room";
}

TEST_F(LobbyMetaRoadTest, KeysLeftInTheChestRoomAreLost) {
    Start();
    Run("pref KEY int 3");
    StepUntilState("LOBBY");
    WaitPressable("PopupChestKey/btnClose");
    // Closing takes the keys without paying for them: 3 becomes 0 and the coins stay at 0.
    Press("PopupChestKey/btnClose");
    EXPECT_EQ(Keys(), 0);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(LobbyMetaRoadTest, TheWheelSpinsFreeEverySevenHoursAndForVideosTowardItsMilestones) {
    Start();
    StepUntilState("LOBBY");
    PressWhenPressable("UiMainLobby/btnLuckySpin");
    WaitPressable("LuckyWheel/btnFreeSpin");
    EXPECT_FALSE(IsPressable("UiMainLobby/btnLuckySpin")) << "the wheel covers the lobby";
    // Empties the list of recorded calls, so the count after the press covers just what the spin
    // sent.
    driver->TakeCalls();
    Press("LuckyWheel/btnFreeSpin");
    const auto isSpinReminder = [](const Json& call) {
        return call["service"] == "notifications" && call["name"] == "Send" &&
               call["args"]["notification"]["channel"] == "channel_lucky";
    };
    EXPECT_EQ(std::ranges::count_if(driver->TakeCalls(), isSpinReminder), 1) << "the next free spin is reminded of";
    EXPECT_FALSE(IsPressable("LuckyWheel/btnVideoSpin")) << "both spin buttons wait for the wheel";
    Step(4 * kSecond);
    // Which slot comes up is not fixed here, so the reward popup is dismissed if it is there, and
    // isPaid below accepts coins or one of the four items.
    if (IsPressable("PopupRewardEndGame/btnClaim")) Press("PopupRewardEndGame/btnClaim");
    EXPECT_FALSE(IsPressable("LuckyWheel/btnFreeSpin"));
    // The spin took a few seconds of the seven hours, and the clock cuts the rest to whole
    // minutes.
    EXPECT_EQ(TextOf("LuckyWheel/txtClockFreeSpin"), "06H 59M");
    EXPECT_EQ(TextOf("LuckyWheel/txtNumberWatchVideo"), "1");
    const bool isPaid = Gold() > 0 || Pref(Owned("HAT", 4)) == 1 || Pref(Owned("PET", 2)) == 1 ||
                        Pref(Owned("SKIN", 3)) == 1 || Pref(Owned("HAT", 5)) == 1;
    EXPECT_TRUE(isPaid) << "every slot of the table pays coins or an item";

    // The wait is worked out from the stored time at each opening.
    Press("LuckyWheel/Box/Back");
    // Seven hours are 25200 s, so 25100 s leave under 100 s, which reads as one whole minute; the
    // 100 s added later bring the wait to its end.
    Run("clock 25100");
    PressWhenPressable("UiMainLobby/btnLuckySpin");
    Step(2);
    EXPECT_FALSE(IsPressable("LuckyWheel/btnFreeSpin"));
    EXPECT_EQ(TextOf("LuckyWheel/txtClockFreeSpin"), "00H 01M");
    Press("LuckyWheel/Box/Back");
    Run("clock 100");
    PressWhenPressable("UiMainLobby/btnLuckySpin");
    EXPECT_TRUE(IsPressable("LuckyWheel/btnFreeSpin")) << "seven hours on, the free spin is back";
    EXPECT_TRUE(IsShown("LuckyWheel/Box/FreeReady"));

    // Video spins count toward the milestone at 5 spins, whose hat is handed out and announced.
    for (int spin = 2; spin <= 5; ++spin) {
        // The count starts at 2 because the free spin was the first, so four videos bring it to 5.
        PressWhenPressable("LuckyWheel/btnVideoSpin");
        Step(8 * kSecond);  // the video, then the spin
        // After the fifth spin the popup is left open, as the check below waits for its claim
        // button.
        if (spin < 5 && IsPressable("PopupRewardEndGame/btnClaim")) Press("PopupRewardEndGame/btnClaim");
    }
    EXPECT_EQ(TextOf("LuckyWheel/txtNumberWatchVideo"), "5");
    EXPECT_EQ(Pref(Owned("HAT", 6)), 1) << "the milestone's item is unlocked";
    EXPECT_EQ(Pref("NumberWatchVideoSpin"), 5);
    WaitPressable("PopupRewardEndGame/btnClaim");
    EXPECT_EQ(ShownAds("rewarded"), std::vector<std::string>(4, "video_reward_lucky_wheel"));

    Restart();
    StepUntilState("LOBBY");
    PressWhenPressable("UiMainLobby/btnLuckySpin");
    Step(2);
    EXPECT_EQ(TextOf("LuckyWheel/txtNumberWatchVideo"), "5") << "spins survive a restart";
}

TEST_F(LobbyMetaRoadTest, AnUnreadableTimeOfTheLastFreeSpinGivesTheFreeSpin) {
    Start();
    Run("pref FreeSpin int 0");
    // A stored time that cannot be read does not lock the wheel: it counts as no wait, even though
    // FreeSpin is 0.
    Run("pref TimeSpinFreeWheel text 29/12/2026 7:15:02 PM");
    StepUntilState("LOBBY");
    PressWhenPressable("UiMainLobby/btnLuckySpin");
    EXPECT_TRUE(IsPressable("LuckyWheel/btnFreeSpin"));
    EXPECT_FALSE(IsShown("LuckyWheel/txtClockFreeSpin"));
}

TEST_F(LobbyMetaRoadTest, TheDailyGiftComesInCyclesOfThreeAndADamagedRecordStartsAFreshOne) {
    Start();
    Run("pref DailyGift text {\"firstOpen\": 7");
    StepUntilState("LOBBY");
    WaitPressable("DailyGiftUI/btnReward");
    EXPECT_EQ(TextOf("DailyGiftUI/timer"), "Free!");
    // Opens the gift, claims it and answers the coins gained; used for the second and third gifts.
    // The first is taken step by step because its dialog is inspected between opening and
    // claiming.
    const auto take = [this] {
        const int before = Gold();
        PressWhenPressable("DailyGiftUI/btnReward");
        PressWhenPressable("PopupRewardEndGame/btnClaim");
        return Gold() - before;
    };
    PressWhenPressable("DailyGiftUI/btnReward");
    WaitPressable("PopupRewardEndGame/btnClaim");
    const game::PopupRewardEndGame& dialog = *game::GameManager::Instance()->GetUiController()->popupRewardEndGame;
    ASSERT_TRUE(dialog.imgIcon->sprite && dialog.imgIcon->sprite->texture) << "the coins are shown as a coin";
    // Counted after the gift was opened, so a gain of 200 or more shows that the coins arrive with
    // the claim.
    const int before = Gold();
    Press("PopupRewardEndGame/btnClaim");
    EXPECT_THAT(Gold() - before, AllOf(Ge(200), Le(499)));
    Step(2);
    EXPECT_THAT(TextOf("DailyGiftUI/timer"), ::testing::AnyOf("5m 0s", "4m 59s"));
    EXPECT_FALSE(IsPressable("DailyGiftUI/btnReward"));

    Restart();
    StepUntilState("LOBBY");
    WaitPressable("UiMainLobby/btnHide");
    // Under a second may have passed since the gift was taken.
    EXPECT_THAT(TextOf("DailyGiftUI/timer"), ::testing::AnyOf(::testing::StartsWith("4m "), "5m 0s"))
        << "the cycle survives a restart";
    Run("clock 300");
    Step(2);
    EXPECT_EQ(TextOf("DailyGiftUI/timer"), "Free!") << "the second gift 5 minutes after the first";
    EXPECT_THAT(take(), AllOf(Ge(200), Le(499)));
    Run("clock 600");
    EXPECT_THAT(take(), AllOf(Ge(200), Le(499))) << "the third 10 minutes after the second";
    Step(2);
    EXPECT_THAT(TextOf("DailyGiftUI/timer"), ::testing::AnyOf("24h 0m", "23h 59m")) << "then a day's pause";
    Run("clock 86400");
    Step(2);
    EXPECT_EQ(TextOf("DailyGiftUI/timer"), "Free!");
}

TEST_F(LobbyMetaRoadTest, UpgradesBoughtInTheLobbyChangePlayAndSurviveARestart) {
    Start(6);
    StepUntilState("LOBBY");
    PlayFromLobby();
    // The health without upgrades, on the same level 6, is the baseline that the later match is
    // compared with.
    const int plainHealth = StepUntilState("IN_GAME")["characters"][0]["health"];

    Start(6);
    Run("pref GOLD int 300");
    StepUntilState("LOBBY");
    WaitPressable("UIUpgrade/items/2/btnAction");
    EXPECT_EQ(TextOf("UIUpgrade/items/2/txtLevel"), "LV1");
    Press("UIUpgrade/items/2/btnAction");
    EXPECT_EQ(TextOf("UIUpgrade/items/2/txtLevel"), "LV2");
    EXPECT_EQ(Gold(), 250);
    // The price grows by 50 with each level: 300 - 50 = 250, then 100 and 150 leave 0, and three
    // purchases take the item from LV1 to LV4.
    Press("UIUpgrade/items/2/btnAction");
    Press("UIUpgrade/items/2/btnAction");
    EXPECT_EQ(Gold(), 0) << "50, 100 and 150";
    EXPECT_FALSE(IsShown("UIUpgrade/items/2/btnAction")) << "short of coins, only the video is offered";
    EXPECT_TRUE(IsPressable("UIUpgrade/items/2/btnWatchVideo"));
    PlayFromLobby();
    EXPECT_EQ(StepUntilState("IN_GAME")["characters"][0]["health"], plainHealth + 3) << "a point of health a level";

    Restart();
    StepUntilState("LOBBY");
    WaitPressable("UIUpgrade/items/2/btnWatchVideo");
    EXPECT_EQ(TextOf("UIUpgrade/items/2/txtLevel"), "LV4");
}

}  // namespace
}  // namespace test
