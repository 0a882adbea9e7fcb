#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "playtest/Driver.h"
#include "support/TempFolder.h"
#include "support/Widgets.h"

namespace test {
namespace {

using nlohmann::ordered_json;

constexpr int kPatienceFrames = 60 * 20;

/// The game from its first frame, through the driver, as a player and the device see it.
class SplashTest : public ::testing::Test {
protected:
    void Start() { driver.emplace(playtest::DriverOptions{.dataFolder = data->Path()}); }

    bool IsPressable(std::string_view name) const { return test::IsPressable(*driver, name); }

    bool IsShown(std::string_view name) const { return test::IsShown(*driver, name); }

    /// The calls since the last time as "service.name", leaving out the network checks, which come at any time.
    std::vector<std::string> CallNames(std::vector<ordered_json>* calls = nullptr) {
        std::vector<std::string> names;
        for (const ordered_json& call : driver->TakeCalls()) {
            if (call["service"] == "reachability") continue;
            names.push_back(call["service"].get<std::string>() + "." + call["name"].get<std::string>());
            if (calls) calls->push_back(call);
        }
        return names;
    }

    void StepUntilLobby() {
        for (int frame = 0; frame < kPatienceFrames; ++frame) {
            driver->Step(1);
            if (driver->State()["gameState"] == "LOBBY") return;
        }
        FAIL() << "never in the lobby: " << driver->State().dump();
    }

    std::optional<TempFolder> data{std::in_place};
    std::optional<playtest::Driver> driver;
};

TEST_F(SplashTest, TheFirstRunWaitsForConsentAndPassesTheAnswerOn) {
    struct Case {
        const char* button;
        int stored;
        bool consent;
    };
    for (const Case& answer : {Case{"PopupGDPR/agree", 1, true}, Case{"PopupGDPR/refuse", 2, false}}) {
        SCOPED_TRACE(answer.button);
        driver.reset();
        data.emplace();
        Start();
        driver->Step(60);
        driver->SetInForeground(false);
        driver->Step(5);
        driver->SetInForeground(true);
        driver->Step(60);
        ASSERT_TRUE(IsPressable(answer.button));
        EXPECT_EQ(CallNames(), std::vector<std::string>{}) << "nothing starts before the answer, not even on a return";
        EXPECT_EQ(driver->State()["scenes"], ordered_json::array({0}));

        driver->Press(answer.button);
        EXPECT_EQ(driver->Preference("agreeGDPR"), answer.stored);
        EXPECT_FALSE(IsShown(answer.button));
        StepUntilLobby();
        std::vector<ordered_json> calls;
        const std::vector<std::string> names = CallNames(&calls);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(names.front(), "ads.Init");
        EXPECT_EQ(calls.front()["args"]["consent"], answer.consent);
    }

    // Later runs go straight on, with the answer given once.
    driver.reset();
    Start();
    driver->Step(2);
    EXPECT_FALSE(IsShown("PopupGDPR/agree"));
    StepUntilLobby();
    std::vector<ordered_json> calls;
    CallNames(&calls);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front()["args"], (ordered_json{{"appKey", ""}, {"consent", false}}));
}

TEST_F(SplashTest, ARunEndedOnThePopupDoesNotAskAgainAndLeavesConsentUnanswered) {
    Start();
    driver->Step(30);
    ASSERT_TRUE(IsShown("PopupGDPR/agree"));
    driver.reset();

    Start();
    driver->Step(2);
    EXPECT_FALSE(IsShown("PopupGDPR/agree"));
    EXPECT_EQ(driver->Preference("agreeGDPR"), nullptr);
    StepUntilLobby();
    std::vector<ordered_json> calls;
    CallNames(&calls);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front()["args"]["consent"], false);
}

TEST_F(SplashTest, AFirstLaunchCallsTheOutsideServicesInOrder) {
    Start();
    driver->Step(2);
    driver->Press("PopupGDPR/agree");
    StepUntilLobby();
    driver->Step(60 * 4);
    std::vector<ordered_json> calls;
    const std::vector<std::string> names = CallNames(&calls);
    // The ad networks start with consent; once they are up the banner, an interstitial and the first app-open ad load,
    // and that ad is shown at once. Analytics checks its dependencies, then sets up remote values and fetches them,
    // switches collection on and sets its three properties and the session's timeout. The open-app reminder is
    // scheduled on its channel, and the fetched values are activated.
    const std::vector<std::string> expected{
        "ads.Init",
        "ads.Load",
        "ads.Load",
        "ads.Load",
        "analytics.CheckDependencies",
        "notifications.RegisterChannel",
        "notifications.RegisterChannel",
        "notifications.Send",
        "ads.Show",
        "remoteConfig.SetDefaults",
        "remoteConfig.Fetch",
        "analytics.SetCollectionEnabled",
        "analytics.SetUserProperty",
        "analytics.SetUserProperty",
        "analytics.SetUserProperty",
        "analytics.SetSessionTimeout",
        "analytics.LogEvent",
        "remoteConfig.Activate",
        "ads.Load",
    };
    ASSERT_EQ(names, expected);
    EXPECT_EQ(calls[1]["args"]["kind"], "banner");
    EXPECT_EQ(calls[2]["args"]["kind"], "interstitial");
    EXPECT_EQ(calls[3]["args"]["kind"], "app_open");
    EXPECT_EQ(calls[5]["args"]["id"], "channel_lucky");
    EXPECT_EQ(calls[6]["args"]["id"], "channel_open_app");
    EXPECT_EQ(calls[7]["args"]["notification"]["channel"], "channel_open_app");
    EXPECT_EQ(calls[8]["args"]["kind"], "app_open");
    EXPECT_EQ(calls[10]["args"]["cacheExpirySeconds"], 10800.0);
    EXPECT_EQ(calls[12]["args"]["name"], "last_login");
    EXPECT_EQ(calls[13]["args"], (ordered_json{{"name", "app_version"}, {"value", "20003"}}));
    EXPECT_EQ(calls[14]["args"], (ordered_json{{"name", "current_level"}, {"value", "1"}}));
    EXPECT_EQ(calls[15]["args"]["seconds"], 1800.0);
    // The app-open ad's impression is its revenue event; once it has closed, the next one loads from the first unit.
    EXPECT_EQ(calls[16]["args"]["name"], "ad_impression_ironsource");
    EXPECT_EQ(calls[16]["args"]["parameters"]["ad_platform"], "iron_source");
    EXPECT_EQ(calls[18]["args"], (ordered_json{{"kind", "app_open"}, {"unit", ""}}));

    // Each return to the foreground asks for an app-open ad, and there is one loaded.
    driver->SetInForeground(false);
    driver->Step(5);
    driver->SetInForeground(true);
    driver->Step(5);
    calls.clear();
    // The networks pause and resume, then the loaded app-open ad shows and reports its revenue.
    EXPECT_EQ(CallNames(&calls),
              (std::vector<std::string>{"ads.SetPaused", "ads.SetPaused", "ads.Show", "analytics.LogEvent"}));
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0]["args"]["paused"], true);
    EXPECT_EQ(calls[1]["args"]["paused"], false);
    EXPECT_EQ(calls[2]["args"]["kind"], "app_open");
    EXPECT_EQ(driver->State()["errors"], 0);
}

TEST_F(SplashTest, TheSplashStaysUpForItsWholeBarAndThenGoes) {
    Start();
    driver->Step(2);
    driver->SetAdFill(playtest::AdFill::None);
    driver->Press("PopupGDPR/agree");
    // The master scene is there within a few frames; the splash covers it until the bar has filled.
    driver->Step(10);
    EXPECT_THAT(driver->State()["scenes"], ::testing::Contains(1));
    driver->Step(int(60 * 2.5));
    EXPECT_TRUE(IsShown("LoadingStartManager/Title"));
    driver->Step(60);
    EXPECT_FALSE(IsShown("LoadingStartManager/Title"));
}

}  // namespace
}  // namespace test
