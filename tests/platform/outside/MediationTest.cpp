#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/outside/CallLog.h"
#include "platform/outside/LocalMediation.h"
#include "support/WorldTest.h"

namespace {

using namespace platform;

/// The ad front with a record of everything it reported.
class MediationTest : public test::WorldTest {
protected:
    MediationTest() {
        ads.OnLoaded.Add([this](AdKind kind) { reports.push_back("loaded " + std::string(NameOf(kind))); });
        ads.OnLoadFailed.Add(
            [this](AdKind kind, const std::string&) { reports.push_back("load failed " + std::string(NameOf(kind))); });
        ads.OnOpened.Add([this](AdKind kind) { reports.push_back("opened " + std::string(NameOf(kind))); });
        ads.OnShowFailed.Add(
            [this](AdKind kind, const std::string&) { reports.push_back("show failed " + std::string(NameOf(kind))); });
        ads.OnRewarded.Add([this](const std::string& placement) { reports.push_back("rewarded " + placement); });
        ads.OnClosed.Add([this](AdKind kind) { reports.push_back("closed " + std::string(NameOf(kind))); });
        ads.OnImpression.Add([this](const AdImpression& impression) { impressions.push_back(impression); });
        // Recorded so that the tests can prove that an ad holds the game without reporting a
        // change of foreground.
        app->OnForegroundChanged.Add([this](bool) { reports.push_back("foreground changed"); });
    }

    using Reports = std::vector<std::string>;

    LocalMediation& ads = LocalMediation::Local();
    Reports reports;
    std::vector<AdImpression> impressions;
};

TEST_F(MediationTest, ARewardedVideoHoldsTheGameAndRewardsAfterThreeSeconds) {
    // Rewarded ads are ready without a Load, unlike the other full screen kinds.
    ASSERT_TRUE(ads.IsReady(AdKind::Rewarded));
    ASSERT_TRUE(ads.Show(AdKind::Rewarded, "video_reward_revive"));
    EXPECT_TRUE(app->IsHeld());
    ASSERT_TRUE(ads.Showing());
    EXPECT_EQ(ads.Showing()->placement, "video_reward_revive");
    EXPECT_FALSE(ads.Show(AdKind::Rewarded, "video_vision"));  // one at a time

    // Stops 0.1 s short of the end, where there must be no reward yet; the next 0.2 s carry it 0.1
    // s past.
    StepSeconds(LocalMediation::kRewardedSeconds - 0.1f);
    EXPECT_EQ(reports, Reports{"opened rewarded"});
    StepSeconds(0.2f);
    // The reward comes before the close, so a listener to the close already knows whether it was
    // earned. The full comparison also rules out a foreground report.
    EXPECT_EQ(reports, (Reports{"opened rewarded", "rewarded video_reward_revive", "closed rewarded"}));
    EXPECT_FALSE(app->IsHeld());
    EXPECT_TRUE(app->IsInForeground());
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0].placement, "video_reward_revive");
    EXPECT_EQ(impressions[0].format, "rewarded");
    EXPECT_GT(impressions[0].revenue, 0.0);
}

TEST_F(MediationTest, FullScreenAdsCloseByThemselvesOrOnATap) {
    struct Case {
        AdKind kind;
        bool isTapped;
        // Seconds until the tap or the ad's own end. The test first steps 0.1 s less: a tap
        // planned for 0.5 comes at 0.4, while an untapped ad gets another 0.2 s to run out.
        float closesAfter;
    };
    const Case cases[] = {
        {AdKind::Rewarded, true, 1.f},      {AdKind::Interstitial, false, LocalMediation::kShortAdSeconds},
        {AdKind::Interstitial, true, 0.5f}, {AdKind::AppOpen, false, LocalMediation::kShortAdSeconds},
        {AdKind::AppOpen, true, 0.2f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(NameOf(each.kind)) + (each.isTapped ? " tapped" : " left alone"));
        // The list is shared by all cases, and the counts below must cover the current one alone.
        reports.clear();
        if (each.kind != AdKind::Rewarded) {
            EXPECT_FALSE(ads.IsReady(each.kind));
            ads.Load(each.kind, "unit-1");
            EXPECT_FALSE(ads.IsReady(each.kind));  // answers come in a later frame
            Step();
        }
        ASSERT_TRUE(ads.Show(each.kind, "end_game_win"));
        StepSeconds(each.closesAfter - 0.1f);
        EXPECT_TRUE(app->IsHeld());
        if (each.isTapped) {
            ads.Tap();
        } else {
            StepSeconds(0.2f);
        }
        // A tap ends the ad at once, as no frame is stepped between the two.
        EXPECT_FALSE(app->IsHeld());
        EXPECT_FALSE(ads.Showing());
        EXPECT_EQ(reports.back(), "closed " + std::string(NameOf(each.kind)));
        // Also covers the rewarded ad, which is tapped at 0.9 s, before its reward is due.
        EXPECT_EQ(std::count(reports.begin(), reports.end(), "rewarded end_game_win"), 0);
        EXPECT_EQ(std::count(reports.begin(), reports.end(), "foreground changed"), 0);
        if (each.kind != AdKind::Rewarded) {
            EXPECT_FALSE(ads.IsReady(each.kind));  // used up
        }
    }
}

TEST_F(MediationTest, FillAndFailuresCanBeSet) {
    ads.SetFill(AdKind::Rewarded, false);
    EXPECT_FALSE(ads.IsReady(AdKind::Rewarded));
    EXPECT_FALSE(ads.Show(AdKind::Rewarded, "video_vision"));

    ads.SetFill(AdKind::Interstitial, false);
    ads.SetFill(AdKind::Banner, false);
    ads.Load(AdKind::Interstitial);
    ads.Load(AdKind::Banner);
    Step();
    // Both answers come in the same frame, in the order of the Load calls.
    EXPECT_EQ(reports, (Reports{"load failed interstitial", "load failed banner"}));
    EXPECT_FALSE(ads.IsReady(AdKind::Interstitial));
    EXPECT_FALSE(ads.IsBannerShown());

    reports.clear();
    ads.SetFill(AdKind::Banner, true);
    ads.Load(AdKind::Banner);
    // Affects showing alone: the ad still loads and Show still returns true, and the failure
    // arrives as a report.
    ads.SetShowFailure(AdKind::AppOpen, true);
    ads.Load(AdKind::AppOpen);
    Step();
    EXPECT_TRUE(ads.IsBannerShown());
    EXPECT_TRUE(ads.Show(AdKind::AppOpen, ""));
    Step();
    EXPECT_EQ(reports, (Reports{"loaded banner", "loaded app_open", "show failed app_open"}));
    // A failed show must let go of the game, or it would stay held with no ad to close.
    EXPECT_FALSE(app->IsHeld());
    ads.HideBanner();
    EXPECT_FALSE(ads.IsBannerShown());
}

TEST_F(MediationTest, EveryCallIsLoggedWithItsArguments) {
    ads.Init("0123abcde", false);
    ads.SetConsent(true);
    ads.Show(AdKind::Rewarded, "video_shop_skin");
    Step();
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_TRUE(ads.HasConsent());

    auto shows = CallLog::CallsTo("ads", "Show");
    ASSERT_EQ(shows.size(), 1u);
    // Compared as parsed JSON, so the order of the keys in the log does not matter.
    EXPECT_EQ(nlohmann::json::parse(shows[0].args),
              (nlohmann::json{{"kind", "rewarded"}, {"placement", "video_shop_skin"}}));

    // Init, SetConsent and Show. The two queries above are not logged, and CallsTo has not used up
    // the entries.
    EXPECT_EQ(CallLog::TakeSinceLast().size(), 3u);
    ads.HideBanner();
    auto recent = CallLog::TakeSinceLast();
    // Only the call made since the previous take.
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_EQ(recent[0].name, "HideBanner");

    std::ifstream file(dataFolder.Path() / "outside-calls.jsonl");
    std::vector<std::string> names;
    for (std::string line; std::getline(file, line);) names.push_back(nlohmann::json::parse(line).at("name"));
    // Taking entries does not shorten the file, which still has all four calls, one JSON object to
    // a line.
    EXPECT_EQ(names, (std::vector<std::string>{"Init", "SetConsent", "Show", "HideBanner"}));
}

}  // namespace
