/*
 * Checks what reaches analytics and what comes back from remote configuration: event names,
 * one-time flags, typed values with their defaults, and summed ad revenue. Tests choose when the
 * game service starts, since until then events are dropped and remote values fall back to the
 * caller's default. Results are read from the local analytics file, the stored preferences, the
 * captured log or the list of outside calls. Remote values are written to a local file first, and
 * the service fetches them within a few frames of its start.
 */
#include <fstream>
#include <locale>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/outside/CallLog.h"
#include "platform/outside/LocalAnalytics.h"
#include "platform/outside/LocalMediation.h"
#include "platform/outside/LocalRemoteConfig.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/storage/Preferences.h"
#include "services/ads/AdManager.h"
#include "services/ads/MediationController.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsRevenueAds.h"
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
        // The file is read from the top at each call and nothing is consumed, so a list holds the
        // events of the whole test so far. A missing file gives an empty list.
        std::vector<std::string> names;
        std::ifstream file(platform::LocalAnalytics::Local().File());
        for (std::string line; std::getline(file, line);) {
            const auto entry = nlohmann::json::parse(line);
            // Entries of other kinds share the file and are passed over.
            if (entry.contains("event")) names.push_back(entry["event"].get<std::string>());
        }
        return names;
    }
};

TEST_F(AnalyticsTest, NothingIsLoggedOrRememberedBeforeTheServiceStarts) {
    Analytics::LogEndGameWin(3);
    Analytics::LogFirstLogJoystick();
    EXPECT_TRUE(Events().empty());
    // The flag must stay unset while the event is dropped; otherwise the one allowed event would
    // be used up without being sent.
    EXPECT_EQ(platform::Preferences::Int("first_use_joystik", 0), 0);

    StartService();
    Analytics::LogFirstLogJoystick();
    Analytics::LogFirstLogJoystick();
    EXPECT_EQ(Events(), std::vector<std::string>{"first_use_joystik"}) << "once per install, after the start";
}

TEST_F(AnalyticsTest, AFailedDependencyCheckLeavesAnalyticsOff) {
    // Set before the service exists, because the check runs during its start.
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
    // A key event goes out once for all levels: level 5 uses up both flags, so the calls for level
    // 6 add nothing.
    Analytics::LogLevelCollectKeyTheFirst(5);
    Analytics::LogLevelCollectKeyTheSecond(5);
    Analytics::LogLevelCollectKeyTheFirst(6);
    Analytics::LogLevelCollectKeyTheSecond(6);
    Analytics::LogLevelCollectRainBowTheFirst(6);
    Analytics::LogLevelCollectRainBowTheSecond(6);
    Analytics::LogLevelCollectRainBowTheSecond(6);
    Analytics::LogEventWatchVideo("revive");
    // A win at level 7 is padded to 007, while 1234 in the lose event is kept whole.
    EXPECT_EQ(Events(), (std::vector<std::string>{"level_win_007", "level_lose_1234", "collect_key_first_lvl_5",
                                                  "collect_key_second_lvl_5", "collect_rain_bow_second_lvl_6",
                                                  "event_watch_video"}));
}

TEST_F(AnalyticsTest, RemoteValuesAnswerOnlyOnceActiveAndOnlyForTheirKeysAndKinds) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // service fetches it. The values are JSON strings, which the typed getters convert.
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

TEST_F(AnalyticsTest, TheFetchLogsHowItEndedAndThenWhatTheServiceSaysOfIt) {
    using testing::HasSubstr;
    using testing::Not;
    struct Case {
        const char* file;
        std::vector<std::string> lines;
        const char* absent;
    };
    const std::vector<Case> cases{
        {R"({"config_show_rate_game": "7"})",
         {"Fetching data...", "Fetch completed successfully!", "Remote data loaded and ready (last fetch time "},
         "Fetch encountered an error."},
        {"{ not a feed",
         {"Fetching data...", "Fetch encountered an error.", "Fetch failed for unknown reason"},
         "Fetch completed successfully!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case needs a new run, since the service fetches as it starts; the feed is written
        // before that start.
        Restart();
        std::ofstream(platform::LocalRemoteConfig::Local().File()) << c.file;
        testing::internal::CaptureStderr();
        StartService();
        Step(5);
        const std::string log = testing::internal::GetCapturedStderr();
        size_t at = 0;
        for (const std::string& line : c.lines) {
            // Searching from the last match onward checks the order as well as the presence; a
            // missing line leaves `at` where it was, so the later lines are still checked.
            const size_t found = log.find(line, at);
            EXPECT_NE(found, std::string::npos) << "\"" << line << "\" after the earlier lines in:\n" << log;
            if (found != std::string::npos) at = found;
        }
        EXPECT_THAT(log, Not(HasSubstr(c.absent)));
    }
}

/// A number format that writes a comma for the decimal point, as many devices do.
struct CommaNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The one character has the value 3, which means groups of three digits, so a stream using
    // this format could take "1.000" for a thousand.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(AnalyticsTest, RemoteNumbersReadTheSameInEveryNumberFormat) {
    std::ofstream(platform::LocalRemoteConfig::Local().File())
        << R"({"min_value_revenue": "1.5", "config_show_rate_game": "1.000", "comma": "1,5"})";
    // The locale takes ownership of the facet, so nothing deletes it here. The old global locale
    // is kept to be put back.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    StartService();
    Step(5);
    const std::map<std::string, std::string> cached{{"real", "2.25"}, {"int", "12"}, {"one", "1"}, {"comma", "2,5"}};
    // The map is passed by address and stays alive until the last Cached call below.
    TolvikRemoteConfig::OnLoadConfig(&cached);
    const float remoteReal = TolvikRemoteConfig::GetFloatConfig("min_value_revenue", 9.f);
    const int remoteInt = TolvikRemoteConfig::GetIntConfig("config_show_rate_game", 9);
    const float remoteComma = TolvikRemoteConfig::GetFloatConfig("comma", 9.f);
    const float cachedReal = TolvikRemoteConfig::CachedFloatConfig("real", 9.f);
    const float cachedComma = TolvikRemoteConfig::CachedFloatConfig("comma", 9.f);
    // The usual format returns before the checks, so results are printed, and later tests run,
    // without the comma format.
    std::locale::global(before);
    EXPECT_FLOAT_EQ(remoteReal, 1.5f);
    EXPECT_EQ(remoteInt, 9) << "a point is never a thousands separator";
    EXPECT_FLOAT_EQ(remoteComma, 9.f);
    EXPECT_FLOAT_EQ(cachedReal, 2.25f);
    EXPECT_FLOAT_EQ(cachedComma, 9.f);
    EXPECT_EQ(TolvikRemoteConfig::CachedIntConfig("int", 0), 12);
    EXPECT_TRUE(TolvikRemoteConfig::CachedBoolConfig("one", false));
    EXPECT_EQ(TolvikRemoteConfig::CachedStringConfig("missing", "fallback"), "fallback");
}

TEST_F(AnalyticsTest, RevenueIsSummedUntilTheMinimumAndThenSentAsOne) {
    StartService();
    // At 0.4 each, two impressions sum to 0.8 and are held back; the third makes 1.2, which passes
    // the minimum and goes out as one event.
    const game::ImpressionData impression{"DE", "network", "unit", "placement", 0.4, "banner"};
    game::AnalyticsRevenueAds::SendEventThreshold(impression, game::AdFormat::banner);
    game::AnalyticsRevenueAds::SendEventThreshold(impression, game::AdFormat::banner);
    EXPECT_NEAR(platform::Preferences::Real("revenueAdbanner"), 0.8, 1e-9);
    EXPECT_EQ(platform::CallLog::CallsTo("analytics", "LogEvent").size(), 0u);
    game::AnalyticsRevenueAds::SendEventThreshold(impression, game::AdFormat::banner);
    const auto sent = platform::CallLog::CallsTo("analytics", "LogEvent");
    ASSERT_EQ(sent.size(), 1u);
    const auto args = nlohmann::json::parse(sent[0].args);
    EXPECT_EQ(args["name"], "ad_impression_threshold");
    EXPECT_NEAR(args["parameters"]["value"].get<double>(), 1.2, 1e-9);
    // The default of -1 tells a stored zero from a missing key: the sum is reset, not removed.
    EXPECT_EQ(platform::Preferences::Real("revenueAdbanner", -1.0), 0.0);

    // A day later the sum goes out whatever its size; a stored date that does not read counts as due.
    platform::Calendar::Shift(std::chrono::hours(24));
    game::AnalyticsRevenueAds::SendEventThreshold(impression, game::AdFormat::banner);
    platform::Preferences::SetText("time_login_check_revinterstitial", "not a date");
    game::AnalyticsRevenueAds::SendEventThreshold(impression, game::AdFormat::interstitial);
    // One event from the threshold, one from the new day and one from the unreadable date; each ad
    // format keeps its own sum and date.
    EXPECT_EQ(platform::CallLog::CallsTo("analytics", "LogEvent").size(), 3u);
}

TEST_F(AnalyticsTest, AWatchedVideoCallsTheServicesInOrder) {
    StartService();
    platform::GameObject& object = platform::GameObject::Create("AdManager");
    object.CreateChild("Mediation").Add<game::MediationController>();
    game::AdManager& ads = object.Add<game::AdManager>();
    ads.Init();
    Step(3);
    // Start-up calls are dropped, so the list below begins with the show.
    platform::CallLog::TakeSinceLast();
    int rewarded = 0;
    ASSERT_EQ(ads.ShowAdsReward([&](int value) { rewarded += value; }, "video_reward_revive", true),
              game::RewardAdStatus::ShowVideoReward);
    StepSeconds(platform::LocalMediation::kRewardedSeconds + 0.2f);
    EXPECT_EQ(rewarded, 1);
    std::vector<std::string> calls;
    std::vector<nlohmann::json> args;
    for (const platform::OutsideCall& call : platform::CallLog::TakeSinceLast()) {
        // Network checks are left out, so how often the code asks does not matter to the order
        // below.
        if (call.service == "reachability") continue;
        calls.push_back(call.service + "." + call.name);
        args.push_back(nlohmann::json::parse(call.args));
    }
    // Stops the test on a mismatch, because `args` runs parallel to `calls` and is indexed up to 2
    // afterwards.
    ASSERT_EQ(calls, (std::vector<std::string>{"ads.Show", "analytics.LogEvent", "analytics.LogEvent"}));
    // Whole objects are compared here, so an extra argument would fail too.
    EXPECT_EQ(args[0], (nlohmann::json{{"kind", "rewarded"}, {"placement", "video_reward_revive"}}));
    EXPECT_EQ(args[1]["name"], "ad_impression_ironsource");
    EXPECT_EQ(args[1]["parameters"]["placement"], "video_reward_revive");
    EXPECT_EQ(args[2], (nlohmann::json{{"name", "event_watch_video"},
                                       {"parameters", {{"watch_video", "video_reward_revive"}}}}));
}

}  // namespace
