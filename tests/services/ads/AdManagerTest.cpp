#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/PlayerDataManager.h"
#include "platform/outside/LocalMediation.h"
#include "platform/outside/Reachability.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Preferences.h"
#include "services/ads/AdManager.h"
#include "services/ads/MediationController.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using platform::AdKind;

class AdManagerTest : public test::WorldTest {
protected:
    /// The ad service as the splash makes it, started; its networks are up one frame later.
    AdManager& Start() {
        platform::GameObject& object = platform::GameObject::Create("AdManager");
        // The mediation is in place as a child before the service is added and `Init` runs.
        object.CreateChild("Mediation").Add<MediationController>();
        AdManager& service = object.Add<AdManager>();
        service.Init();
        // More than the one frame the networks need, so tests can ask for ads straight away.
        Step(3);
        return service;
    }

    static platform::LocalMediation& Networks() { return platform::LocalMediation::Local(); }

    // The answer comes back at once; the reward arrives through the callback only later, as the
    // video plays out.
    RewardAdStatus Ask(AdManager& ads, const std::string& placement = "video_reward_revive") {
        return ads.ShowAdsReward([this](int value) { rewards.push_back(value); }, placement, true);
    }

    std::vector<int> rewards;
};

TEST_F(AdManagerTest, RewardedRequestAnswersByWhatIsLoaded) {
    AdManager& ads = Start();
    ASSERT_TRUE(Networks().IsInitialized());
    ASSERT_TRUE(Networks().IsBannerShown());

    // A video: it runs to its end and pays 1, once.
    EXPECT_EQ(Ask(ads, "video_x3_gold_end_game"), RewardAdStatus::ShowVideoReward);
    // Stops the test here if no ad is up, because the next lines read through the result.
    ASSERT_TRUE(Networks().Showing());
    EXPECT_EQ(Networks().Showing()->kind, AdKind::Rewarded);
    EXPECT_EQ(Networks().Showing()->placement, "video_x3_gold_end_game");
    // The margin carries the clock past the end of the video, so that the reward and the close
    // have both happened.
    StepSeconds(platform::LocalMediation::kRewardedSeconds + 0.2f);
    EXPECT_EQ(rewards, std::vector<int>{1});
    // The cast holds because `Start` put a `MediationController` there.
    EXPECT_TRUE(ads.Mediation() && static_cast<MediationController*>(ads.Mediation())->IsCompeleteAds());

    // No video: an interstitial stands in, and pays nothing.
    Networks().SetFill(AdKind::Rewarded, false);
    EXPECT_EQ(Ask(ads), RewardAdStatus::ShowInterstitialReward);
    ASSERT_TRUE(Networks().Showing());
    EXPECT_EQ(Networks().Showing()->kind, AdKind::Interstitial);
    EXPECT_EQ(Networks().Showing()->placement, "video_reward_revive");
    // Switched off while the interstitial is still up, so that none is ready after it closes and
    // the next request finds neither kind.
    Networks().SetFill(AdKind::Interstitial, false);
    StepSeconds(platform::LocalMediation::kShortAdSeconds + 0.2f);
    EXPECT_FALSE(Networks().Showing());
    EXPECT_EQ(rewards, std::vector<int>{1});

    // Neither: nothing is shown.
    EXPECT_EQ(Ask(ads), RewardAdStatus::NoVideoNoInterstitialReward);
    EXPECT_FALSE(Networks().Showing());

    // Offline comes first, whatever is loaded.
    Networks().SetFill(AdKind::Rewarded, true);
    platform::LocalReachability::Local().SetReach(platform::Reach::None);
    EXPECT_EQ(Ask(ads), RewardAdStatus::NoInternet);
    EXPECT_FALSE(Networks().Showing());
    // A carrier connection counts as online, and the video is ready at once.
    platform::LocalReachability::Local().SetReach(platform::Reach::ByCarrier);
    EXPECT_EQ(Ask(ads), RewardAdStatus::ShowVideoReward);
}

TEST_F(AdManagerTest, VideoClosedEarlyPaysNothing) {
    AdManager& ads = Start();
    EXPECT_EQ(Ask(ads), RewardAdStatus::ShowVideoReward);
    StepSeconds(1.f);
    Networks().Tap();
    // Time for a late reward to turn up, if there were one.
    StepSeconds(3.f);
    EXPECT_TRUE(rewards.empty());
}

TEST_F(AdManagerTest, FailedInterstitialLoadsAreRetriedEverySecond) {
    // Before the start, so that the very first load fails.
    Networks().SetFill(AdKind::Interstitial, false);
    AdManager& ads = Start();
    EXPECT_FALSE(ads.IsInterstitialLoaded(int(AdEnums::ShowType::INTERSTITIAL)));
    Networks().SetFill(AdKind::Interstitial, true);
    // One retry interval is enough, and the test itself asks for no load.
    StepSeconds(MediationController::kRetrySeconds + 0.1f);
    EXPECT_TRUE(Networks().IsReady(AdKind::Interstitial));
    EXPECT_TRUE(ads.ShowInterstitial("show_in_game", int(AdEnums::ShowType::INTERSTITIAL)));
    EXPECT_EQ(Networks().Showing()->placement, "show_in_game");
}

TEST_F(AdManagerTest, InterstitialIdsAndBanner) {
    AdManager& ads = Start();
    int closes = 0;
    ads.onClosed = [&] { ++closes; };
    // Showing no ad counts as a success and reports the close within the call, so code that waits
    // for `onClosed` still goes on.
    EXPECT_TRUE(ads.ShowInterstitial("none", int(AdEnums::ShowType::NO_AD)));
    EXPECT_EQ(closes, 1);
    // A banner is not accepted as an interstitial, and nothing appears.
    EXPECT_FALSE(ads.ShowInterstitial("banner", int(AdEnums::ShowType::BANNER)));
    EXPECT_FALSE(Networks().Showing());
    EXPECT_TRUE(ads.HideBanner(1));
    EXPECT_FALSE(Networks().IsBannerShown());
    EXPECT_TRUE(ads.ShowBanner(1));
    Step(2);
    EXPECT_TRUE(Networks().IsBannerShown());
    EXPECT_FALSE(ads.HideInterstitial(1));
}

TEST_F(AdManagerTest, ConsentAndRemovedAdsShapeTheStart) {
    struct Case {
        int agreed;
        bool noAds;
    };
    // Only the value 1 gives consent; 0 and 2 both withhold it. The second case also removes ads,
    // which takes away the banner and the interstitial.
    for (const Case& c : {Case{1, false}, Case{2, true}, Case{0, false}}) {
        SCOPED_TRACE(testing::Message() << "agreeGDPR " << c.agreed << ", no ads " << c.noAds);
        // Each case needs a new world, as the settings below have to be there before the service
        // starts.
        Restart();
        platform::Preferences::SetInt("agreeGDPR", c.agreed);
        platform::GameObject::Create("Data").Add<PlayerDataManager>().SetNoAds(c.noAds);
        AdManager& ads = Start();
        EXPECT_EQ(Networks().HasConsent(), c.agreed == 1);
        EXPECT_EQ(Networks().IsBannerShown(), !c.noAds);
        // With ads removed, no interstitial is even kept ready.
        EXPECT_EQ(Networks().IsReady(AdKind::Interstitial), !c.noAds);
        // Rewarded videos stay available.
        EXPECT_EQ(Ask(ads), RewardAdStatus::ShowVideoReward);
    }
}

TEST_F(AdManagerTest, EveryReportOfTheNetworksIsLoggedUnlessItsKindIsRemoved) {
    using testing::HasSubstr;
    using testing::Not;
    for (const bool noAds : {false, true}) {
        SCOPED_TRACE(testing::Message() << "no ads " << noAds);
        Restart();
        platform::GameObject::Create("Data").Add<PlayerDataManager>().SetNoAds(noAds);
        // Makes the load fail, so that the log has a failure to report as well as successes.
        Networks().SetFill(AdKind::Interstitial, false);
        // Capturing begins before the start, because the networks report there that they are
        // initialized.
        testing::internal::CaptureStderr();
        AdManager& ads = Start();
        Ask(ads, "video_vision");
        // The video has to run to its end, or the reward and the close would be absent from the
        // log.
        StepSeconds(platform::LocalMediation::kRewardedSeconds + 0.2f);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, HasSubstr("Mediation: initialized"));
        EXPECT_THAT(log, HasSubstr("Mediation: rewarded opened"));
        EXPECT_THAT(log, HasSubstr("Mediation: rewarded video rewarded at video_vision"));
        EXPECT_THAT(log, HasSubstr("Mediation: rewarded closed"));
        EXPECT_THAT(log, HasSubstr("Mediation: impression of rewarded"));
        if (noAds) {
            // The bare prefix matches any report of that kind, so even a failed load must stay out
            // of the log.
            EXPECT_THAT(log, Not(HasSubstr("Mediation: banner")));
            EXPECT_THAT(log, Not(HasSubstr("Mediation: interstitial")));
        } else {
            EXPECT_THAT(log, HasSubstr("Mediation: banner loaded"));
            EXPECT_THAT(log, HasSubstr("Mediation: interstitial load failed"));
        }
    }
}

TEST_F(AdManagerTest, ASecondServiceDestroysItself) {
    AdManager& first = Start();
    // The reference turns false once the object is destroyed, which a plain pointer could not
    // show.
    const platform::Ref<platform::GameObject> second = &platform::GameObject::Create("Another");
    second->Add<AdManager>();
    // The check comes a frame later, to give the second service time to remove its object.
    Step();
    EXPECT_FALSE(second);
    // The newcomer must not have taken the first one's place on its way out.
    EXPECT_EQ(AdManager::Instance(), &first);
}

}  // namespace
}  // namespace game
