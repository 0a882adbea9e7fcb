/*
 * Plays levels to their end and checks what the win and lose screens pay, offer and store. Each
 * test starts a game at a chosen level, steps to the lobby, has the match won or lost, and then
 * presses the end screen's buttons. Coins, the level record, stored preferences and the list of
 * shown ads are compared along the way, so that a reward paid twice or an ad shown unasked fails.
 * The longer steps outlast a video or the revive window in game time.
 */
#include <gmock/gmock.h>

#include "ui/MetaRoad.h"

namespace test {
namespace {

using ::testing::AnyOf;

class LevelEndRoadTest : public MetaRoad {};

TEST_F(LevelEndRoadTest, AWonLevelPaysItsCoinsOncePlainlyOrByTheBarAndTheRecordAdvances) {
    Start();
    StepUntilState("LOBBY");
    const int firstLevel = State()["level"]["displayLevel"];

    WinTheMatch();
    WaitPressable("UiWin/btnCollectGold");
    // Coins picked up in the match are the player's already; the screen pays the level's on top.
    const int picked = Gold();
    EXPECT_EQ(TextOf("UiWin/txtCoin"), "收集 100") << "the level's coins, in the game's own words";
    // The result is dropped on purpose: reading the list clears it, so the check below sees just
    // the videos asked for from here on.
    ShownAds("rewarded");
    Press("UiWin/btnCollectGold");
    EXPECT_FALSE(IsPressable("UiWin/btnCollectGold")) << "collect acts once";
    Press("UiWin/btnX3Coin");
    EXPECT_EQ(ShownAds("rewarded"), std::vector<std::string>{}) << "once collected, the multiplier asks for nothing";
    EXPECT_EQ(Gold(), picked + 100);
    const Json next = StepUntilState("LOBBY");
    EXPECT_EQ(next["gold"], picked + 100) << "paid once, not again on the way out";
    EXPECT_EQ(next["level"]["displayLevel"], firstLevel + 1) << "a won level advances the record";
    EXPECT_THAT(ShownAds("interstitial"), ::testing::Contains("end_game_win"));

    // The bar's value times the coins, for a video; the bar restarts for the new screen.
    Start(3);
    StepUntilState("LOBBY");
    WinTheMatch();
    WaitPressable("UiWin/btnX3Coin");
    const int before = Gold();
    Press("UiWin/btnX3Coin");
    // Skips the one character in front of the number, then reads the product of the level's 100
    // coins and the bar's 2, 4 or 6.
    const int shownValue = std::stoi(TextOf("UiWin/txtValue").substr(1));
    EXPECT_THAT(shownValue, AnyOf(200, 400, 600)) << "the bar stops on a segment when asked";
    EXPECT_EQ(ShownAds("rewarded"), std::vector<std::string>{"video_x3_gold_end_game"});
    Step(4 * kSecond);  // the video
    EXPECT_EQ(Gold(), before + shownValue) << "the value shown when the bar stopped is the value paid";
    if (IsShown("UiWin/btnCollectGold")) {
        EXPECT_FALSE(IsPressable("UiWin/btnCollectGold")) << "a granted multiplier leaves nothing to collect";
    }
    // Leaves at the first frame on which the record has advanced; if it does not, the loop ends at
    // its frame limit and the level check below fails.
    for (int frame = 0; frame < kPatienceFrames && State()["level"]["displayLevel"] == 3; ++frame) Step(1);
    const Json paid = State();
    EXPECT_EQ(paid["gold"], before + shownValue) << "paid once";
    EXPECT_EQ(paid["level"]["displayLevel"], 4);
    EXPECT_EQ(paid["errors"], 0);

    Restart();
    Step(kSecond);
    EXPECT_EQ(Gold(), before + shownValue) << "coins survive a restart";
    EXPECT_EQ(State()["level"]["displayLevel"], 4);
}

TEST_F(LevelEndRoadTest, CollectShowsAnInterstitialExceptOnTheThirdLevelAndTheFourthAndSeventhAskForARating) {
    const struct {
        int displayLevel;  ///< Before the win; the screen reads the record after it.
        bool isInterstitial;
        bool isRatingAsked;
        int showRate;
        int storedShowRate;  ///< Before the win: a player who rated is never asked again.
    } cases[] = {{2, false, false, 0, 0}, {3, true, true, 0, 0}, {6, true, true, 1, 0}, {6, true, false, 1, 1}};
    // A win at level 6 makes the record 7 and a win at 3 makes it 4, the two levels that ask for a
    // rating; a win at 2 makes it 3, the level without an interstitial.
    for (const auto& [displayLevel, isInterstitial, isRatingAsked, showRate, storedShowRate] : cases) {
        SCOPED_TRACE(testing::Message() << displayLevel << " rated " << storedShowRate);
        StartFresh(displayLevel);
        Run("pref showRate int " + std::to_string(storedShowRate));
        StepUntilState("LOBBY");
        WinTheMatch();
        WaitPressable("UiWin/btnCollectGold");
        EXPECT_FALSE(IsShown("PopupRateGame/btnNoThanks")) << "the prompt waits for the screen to settle";
        // Drops the ads shown so far, so the count below covers just the press and the second
        // after it.
        ShownAds("interstitial");
        Press("UiWin/btnCollectGold");
        Step(kSecond);
        EXPECT_EQ(ShownAds("interstitial").size(), isInterstitial ? 1u : 0u);
        // The prompt stays over the next level's lobby until the player answers it.
        StepUntilState("LOBBY");
        EXPECT_EQ(IsPressable("PopupRateGame/btnNoThanks"), isRatingAsked);
        // Read before the prompt is answered: on the seventh level the 1 is already stored while
        // the prompt is still open, whereas on the fourth the value stays 0.
        const Json rate = Pref("showRate");
        EXPECT_EQ(rate.is_null() ? 0 : rate.get<int>(), showRate);
        if (isRatingAsked) {
            Press("PopupRateGame/btnNoThanks");
            EXPECT_FALSE(IsShown("PopupRateGame/btnNoThanks"));
        }
    }
}

TEST_F(LevelEndRoadTest, TheReviveWindowOffersAVideoForTenSecondsThenOnlyRetry) {
    Start(2, "none");
    StepUntilState("LOBBY");
    EXPECT_EQ(PlayUntilDecided()["result"], "Lose");
    WaitPressable("UiLose/btnRevive");
    EXPECT_TRUE(IsPressable("UiLose/btnRetry")) << "past the first level a loss may be retried";

    // No video: the player is told, and the window goes on.
    Press("UiLose/btnRevive");
    EXPECT_EQ(TextOf("PopupDialogCanvas/text"), "No Video!");
    Press("PopupDialogCanvas/btnClose");
    EXPECT_EQ(State()["gameState"], "END_GAME");

    // Once the window is full only retry is left.
    Step(11 * kSecond);
    EXPECT_FALSE(IsShown("UiLose/btnRevive"));
    Press("UiLose/btnRetry");
    EXPECT_FALSE(IsPressable("UiLose/btnRetry")) << "retry acts once";
    const Json lobby = StepUntilState("LOBBY");
    EXPECT_EQ(lobby["level"]["displayLevel"], 2) << "the same level again";
    EXPECT_EQ(ShownAds("interstitial"), std::vector<std::string>{}) << "no fill, so no interstitial either";

    // With a video the player is back where it fell, in the same match.
    Run("ads video");
    EXPECT_EQ(PlayUntilDecided()["result"], "Lose");
    WaitPressable("UiLose/btnRevive");
    Press("UiLose/btnRevive");
    const Json revived = StepUntilState("REVIVE");
    // The state in revived was taken on entering REVIVE; the player's life is checked one frame
    // later, from a state read afresh.
    Step(1);
    EXPECT_EQ(State()["characters"][0]["alive"], true);
    EXPECT_EQ(revived["level"]["displayLevel"], 2);
    EXPECT_THAT(ShownAds("rewarded"), ::testing::Contains("video_reward_revive"));
    EXPECT_FALSE(IsShown("UiLose/btnRevive")) << "the lose screen closes";
    EXPECT_EQ(State()["errors"], 0);
}

TEST_F(LevelEndRoadTest, TheFirstLevelsReviveIsFreeAndOffersNoRetry) {
    Start();
    StepUntilState("LOBBY");
    EXPECT_EQ(PlayUntilDecided()["result"], "Lose");
    WaitPressable("UiLose/btnRevive");
    EXPECT_FALSE(IsShown("UiLose/btnRetry"));
    // The same 11 s that close the window on level 2, so an offer still standing shows that no
    // window ran.
    Step(11 * kSecond);
    EXPECT_TRUE(IsPressable("UiLose/btnRevive")) << "no window on the first level";
    Press("UiLose/btnRevive");
    StepUntilState("REVIVE");
    EXPECT_EQ(ShownAds("rewarded"), std::vector<std::string>{}) << "free: no video";
}

}  // namespace
}  // namespace test
