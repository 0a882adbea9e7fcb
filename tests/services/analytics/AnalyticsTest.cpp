#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/outside/LocalAnalytics.h"
#include "platform/outside/LocalRemoteConfig.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/GameService.h"
#include "services/analytics/TolvikRemoteConfig.h"
#include "support/WorldTest.h"

namespace {

using game::Analytics;
using game::TolvikRemoteConfig;

class AnalyticsTest : public test::WorldTest {
protected:
    void StartService() {
        platform::GameObject::Create("service").Add<game::GameService>();
        Step(3);
        ASSERT_TRUE(game::GameService::Instance()->ServiceInitialized());
    }

    static std::vector<std::string> Events() {
        std::vector<std::string> names;
        std::ifstream file(platform::LocalAnalytics::Local().File());
        for (std::string line; std::getline(file, line);) {
            const auto entry = nlohmann::json::parse(line);
            if (entry.contains("event")) names.push_back(entry["event"].get<std::string>());
        }
        return names;
    }
};

TEST_F(AnalyticsTest, NothingIsLoggedOrRememberedBeforeTheServiceStarts) {
    Analytics::LogEndGameWin(3);
    Analytics::LogFirstLogJoystick();
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(platform::Preferences::Int("first_use_joystik", 0), 0);

    StartService();
    Analytics::LogFirstLogJoystick();
    Analytics::LogFirstLogJoystick();
    EXPECT_EQ(Events(), std::vector<std::string>{"first_use_joystik"}) << "once per install, after the start";
}

TEST_F(AnalyticsTest, AFailedDependencyCheckLeavesAnalyticsOff) {
    platform::LocalAnalytics::Local().SetDependencyStatus(2);
    platform::GameObject::Create("service").Add<game::GameService>();
    Step(3);
    EXPECT_EQ(game::GameService::Instance()->ServiceReady(), game::ServiceCheckState::Error);
    Analytics::LogTapToPlay();
    EXPECT_TRUE(Events().empty());
}

TEST_F(AnalyticsTest, EventNamesAndOneShotFlags) {
    StartService();
    Analytics::LogEndGameWin(7);
    Analytics::LogEndGameLose(1234);
    Analytics::LogCollectKeyFirst(5);
    Analytics::LogCollectKeySecond(5);
    Analytics::LogCollectKeyFirst(6);
    Analytics::LogCollectKeySecond(6);
    Analytics::LogCollectRainbowFirst(6);
    Analytics::LogCollectRainbowSecond(6);
    Analytics::LogCollectRainbowSecond(6);
    Analytics::LogEventWatchVideo("revive");
    EXPECT_EQ(Events(), (std::vector<std::string>{"level_win_007", "level_lose_1234", "collect_key_first_lvl_5",
                                                  "collect_key_second_lvl_5", "collect_rain_bow_second_lvl_6",
                                                  "event_watch_video"}));
}

TEST_F(AnalyticsTest, RemoteValuesAnswerOnlyOnceActiveAndOnlyForTheirKeysAndKinds) {
    std::ofstream(platform::LocalRemoteConfig::Local().File())
        << R"({"config_show_rate_game": "7", "min_value_revenue": "2.5", "config_check_internet": "false"})";
    EXPECT_EQ(TolvikRemoteConfig::GetIntConfig("config_show_rate_game", 1000), 1000) << "before the start";

    StartService();
    Step(5);
    EXPECT_EQ(TolvikRemoteConfig::GetIntConfig("config_show_rate_game", 1000), 7);
    EXPECT_FLOAT_EQ(TolvikRemoteConfig::GetFloatConfig("min_value_revenue", 1.f), 2.5f);
    EXPECT_FALSE(TolvikRemoteConfig::GetBoolConfig("config_check_internet", true));
    EXPECT_EQ(TolvikRemoteConfig::GetIntConfig("min_value_revenue", 1), 1) << "a decimal is no int";
    EXPECT_EQ(TolvikRemoteConfig::GetIntConfig("config_max_day_send_revenue", 1), 1) << "a key the fetch lacked";
}

}  // namespace
