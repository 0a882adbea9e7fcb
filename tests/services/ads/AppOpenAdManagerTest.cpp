/*
 * Checks when app-open ads load and show, what stays on once ads are removed, and which service
 * the registry hands out. The tests run against a local ad network: they call the code, step the
 * frames forward and then compare the outside calls recorded meanwhile. Reading that record also
 * empties it, so a comparison covers just the time since the one before, and the order of reads
 * matters.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/outside/CallLog.h"
#include "platform/outside/LocalMediation.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Preferences.h"
#include "services/ads/AdManager.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/MediationController.h"
#include "services/ads/SdkManager.h"
#include "services/settings/ServiceSettings.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using platform::AdKind;

class AppOpenAdManagerTest : public test::WorldTest {
protected:
    AppOpenAdManagerTest() {
        ServiceSettings::Get().appOpenUnits = {"unit-1", "unit-2", "unit-3"};
        platform::Mediation::Instance().Init("", false);
        Step(2);
        // The calls made while mediation starts are read and dropped here, so the first AdCalls of
        // a test holds just what the test caused.
        platform::CallLog::TakeSinceLast();
    }

    static platform::LocalMediation& Networks() { return platform::LocalMediation::Local(); }

    /// The ad calls since the last time: "Load unit", "Show kind".
    static std::vector<std::string> AdCalls() {
        std::vector<std::string> calls;
        for (const platform::OutsideCall& call : platform::CallLog::TakeSinceLast()) {
            // Other services are skipped before their arguments are parsed; the `unit` and `kind`
            // members are read for ads calls alone.
            if (call.service != "ads") continue;
            const auto args = nlohmann::json::parse(call.args);
            if (call.name == "Load")
                calls.push_back("Load " + args["unit"].get<std::string>());
            else if (call.name == "Show")
                calls.push_back("Show " + args["kind"].get<std::string>());
            else
                calls.push_back(call.name);
        }
        return calls;
    }
};

TEST_F(AppOpenAdManagerTest, LoadsTryTheThreeUnitsInTurnAndStopAfterTheThird) {
    // With no fill each app-open load fails, and the failure moves the manager on to the next
    // unit.
    Networks().SetFill(AdKind::AppOpen, false);
    AppOpenAdManager& ads = AppOpenAdManager::Instance();
    ads.LoadAd();
    // Ten frames leave room for a fourth load, which the exact list below would reveal.
    Step(10);
    EXPECT_EQ(AdCalls(), (std::vector<std::string>{"Load unit-1", "Load unit-2", "Load unit-3"}));

    // Back in the foreground with no ad: from the first unit again.
    ads.ShowAdIfAvailable();
    Step(10);
    EXPECT_EQ(AdCalls(), (std::vector<std::string>{"Load unit-1", "Load unit-2", "Load unit-3"}));
}

TEST_F(AppOpenAdManagerTest, TheFirstAdShowsAtOnceAndLaterOnesOnlyWhenNoneIsShowing) {
    AppOpenAdManager& ads = AppOpenAdManager::Instance();
    // Capture starts before the load, because the first ad shows by itself and writes its messages
    // within the next three frames.
    testing::internal::CaptureStderr();
    ads.LoadAd();
    Step(3);
    EXPECT_EQ(AdCalls(), (std::vector<std::string>{"Load unit-1", "Show app_open"}));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("Displayed app open ad"));
    EXPECT_THAT(log, testing::HasSubstr("Recorded ad impression"));
    EXPECT_THAT(log, testing::HasSubstr("Received paid event. (currency: USD, value: "));
    ASSERT_TRUE(ads.IsShowingAd());
    ads.ShowAdIfAvailable();
    EXPECT_EQ(AdCalls(), std::vector<std::string>{}) << "a return while the ad is up does nothing";

    // Once closed, the next ad loads and waits for the foreground.
    StepSeconds(platform::LocalMediation::kShortAdSeconds + 0.2f);
    EXPECT_FALSE(ads.IsShowingAd());
    EXPECT_EQ(AdCalls(), std::vector<std::string>{"Load unit-1"});
    ads.ShowAdIfAvailable();
    EXPECT_EQ(AdCalls(), std::vector<std::string>{"Show app_open"});

    StepSeconds(platform::LocalMediation::kShortAdSeconds + 0.2f);
    // Drops the load that followed the second close, so the empty list below speaks for
    // ShowAdIfAvailable alone.
    AdCalls();
    platform::Preferences::SetInt("NoAds", 1);
    ads.ShowAdIfAvailable();
    EXPECT_EQ(AdCalls(), std::vector<std::string>{}) << "no app-open ad once ads are removed";
}

TEST_F(AppOpenAdManagerTest, RemovedAdsLoadNoBannerOrInterstitialEvenBeforeTheDataServiceExists) {
    platform::Preferences::SetInt("NoAds", 1);
    // The flag is written before the restart, so the new run finds it in the stored preferences
    // from its first frame.
    Restart();
    platform::GameObject& object = platform::GameObject::Create("AdManager");
    object.CreateChild("Mediation").Add<MediationController>();
    AdManager& service = object.Add<AdManager>();
    service.Init();
    Step(3);
    EXPECT_EQ(AdCalls(), std::vector<std::string>{"Init"});
    EXPECT_FALSE(Networks().IsBannerShown());
    EXPECT_EQ(service.ShowAdsReward(nullptr, "video_reward_revive", false), RewardAdStatus::ShowVideoReward)
        << "rewarded videos stay";
}

TEST_F(AppOpenAdManagerTest, TheRegistryKeepsTheFirstFacadeOfEachKind) {
    SdkManager& registry = SdkManager::Instance();
    platform::GameObject& first = platform::GameObject::Create("AdManager");
    AdManager& ads = first.Add<AdManager>();
    // Both sides are compared as IAdsManager pointers, since a base part can lie at another
    // address than the whole object.
    EXPECT_EQ(registry.AdsManager(), static_cast<IAdsManager*>(&ads));
    // Just the address of this integer is used: a second registration and a removal under another
    // address must both leave the first entry in place.
    int other = 0;
    registry.RegisterService(ServiceType::ADVERTISEMENT, &other);
    registry.UnregisterService(ServiceType::ADVERTISEMENT, &other);
    EXPECT_EQ(registry.AdsManager(), static_cast<IAdsManager*>(&ads));
    registry.RegisterService(ServiceType::PAYMENT, &other);
    registry.RegisterService(ServiceType::MORE_GAME, nullptr);
    EXPECT_EQ(registry.MoreGamesManager(), nullptr);
    EXPECT_THROW(ads.OnBack(), std::logic_error);
    platform::Destroy(first);
    Step();
    EXPECT_EQ(registry.AdsManager(), nullptr);
}

}  // namespace
}  // namespace game
