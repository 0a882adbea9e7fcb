/*
 * Checks that losing the network shows a panel and stops game time, and that getting it back hides
 * the panel and restores the earlier time scale. The fixture builds the watchdog with a hidden
 * panel and a one-second interval; a test sets the reach or the scale, runs Check, then looks at
 * the panel and the global scale. Nothing is expected to change until a check has run, so
 * SetOnline is followed by Check before the results are read.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "platform/outside/LocalRemoteConfig.h"
#include "platform/outside/Reachability.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "services/analytics/TolvikRemoteConfig.h"
#include "services/shell/PopupNoInternet.h"
#include "support/WorldTest.h"

namespace game {
namespace {

constexpr float kInterval = 1.f;

class PopupNoInternetTest : public test::WorldTest {
protected:
    PopupNoInternetTest() {
        platform::GameObject& object = platform::GameObject::Create("PopupNoInternet");
        panel = &object.CreateChild("Panel");
        panel->SetActive(false);
        watchdog = &object.Add<PopupNoInternet>();
        watchdog->interval = kInterval;
    }

    /// Runs past the next check, in real time, whatever the time scale.
    void Check() {
        // The two extra frames give a check that falls due right at the end of the interval time
        // to run.
        StepSeconds(kInterval);
        Step(2);
    }

    static void SetOnline(bool isOnline) {
        platform::LocalReachability::Local().SetReach(isOnline ? platform::Reach::ByCarrier : platform::Reach::None);
    }

    platform::GameObject* panel = nullptr;
    PopupNoInternet* watchdog = nullptr;
};

TEST_F(PopupNoInternetTest, OfflineStopsTheGameAndOnlineGivesBackTheScaleItFound) {
    struct Case {
        const char* what;
        float scale;
    };
    // Both passes use the same watchdog, so the second also shows that the 1 saved in the first
    // pass is not given back in place of 0.3.
    for (const Case& running : {Case{"play", 1.f}, Case{"slow motion", 0.3f}}) {
        SCOPED_TRACE(running.what);
        platform::Time::SetScale(running.scale);
        SetOnline(false);
        Check();
        EXPECT_TRUE(panel->IsActiveSelf());
        EXPECT_EQ(platform::Time::Scale(), 0.f);
        // This check finds the scale already at 0. If it saved that 0 as the scale to give back,
        // the game would stay stopped after going online instead of returning to 1 or 0.3.
        Check();
        EXPECT_EQ(platform::Time::Scale(), 0.f);
        SetOnline(true);
        Check();
        EXPECT_FALSE(panel->IsActiveSelf());
        EXPECT_FLOAT_EQ(platform::Time::Scale(), running.scale);
    }
}

TEST_F(PopupNoInternetTest, AnOnlineCheckLeavesAPauseAlone) {
    platform::Time::SetScale(0.f);
    Check();
    Check();
    EXPECT_EQ(platform::Time::Scale(), 0.f) << "the pause popup is still up";
    EXPECT_FALSE(panel->IsActiveSelf());

    // Offline during the pause: the pause is what comes back.
    SetOnline(false);
    Check();
    EXPECT_TRUE(panel->IsActiveSelf());
    SetOnline(true);
    Check();
    EXPECT_EQ(platform::Time::Scale(), 0.f);
}

TEST_F(PopupNoInternetTest, AScaleSetWhileBlockedIsStoppedAgainAndGivenBackLater) {
    SetOnline(false);
    Check();
    platform::Time::SetScale(1.f);  // a pause ended behind the panel
    Check();
    EXPECT_EQ(platform::Time::Scale(), 0.f);
    SetOnline(true);
    Check();
    EXPECT_EQ(platform::Time::Scale(), 1.f);
}

TEST_F(PopupNoInternetTest, TurningTheCheckOffRemotelyUnblocksTheGameForGood) {
    SetOnline(false);
    Check();
    ASSERT_EQ(platform::Time::Scale(), 0.f);

    // The temporary stream closes at the end of this statement, so the file is fully written
    // before the fetch reads it.
    std::ofstream(platform::LocalRemoteConfig::Local().File()) << R"({"config_check_internet": false})";
    TolvikRemoteConfig::RemoteConfigServiceInit();
    TolvikRemoteConfig::FetchData();
    Step(5);
    ASSERT_FALSE(TolvikRemoteConfig::GetBoolConfig("config_check_internet", true));
    Check();
    EXPECT_FALSE(panel->IsActiveSelf());
    EXPECT_EQ(platform::Time::Scale(), 1.f);
    // The reach is still None here, so two more intervals with the panel hidden and the scale at 1
    // show that being offline no longer blocks the game.
    Check();
    Check();
    EXPECT_FALSE(panel->IsActiveSelf()) << "the checks have ended";
    EXPECT_EQ(platform::Time::Scale(), 1.f);
}

}  // namespace
}  // namespace game
