#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "playtest/Driver.h"
#include "support/FirstRun.h"
#include "ui/MetaRoad.h"

namespace test {
namespace {

using Json = nlohmann::ordered_json;

/// One call that an outside service must get: "service.name", and its arguments, or null where the next check
/// reads them.
struct Expected {
    std::string call;
    Json args;
};

Json Event(const std::string& name) {
    return {{"name", name}, {"parameters", Json::object()}};
}
const Json kBannerLoad = {{"kind", "banner"}, {"unit", ""}};
const Json kInterstitialLoad = {{"kind", "interstitial"}, {"unit", ""}};
Json InterstitialShow(const std::string& placement) {
    return {{"kind", "interstitial"}, {"placement", placement}};
}

/// The ad networks' revenue event for an interstitial shown for `placement`: its eight parameters in their order, with
/// the values that do not come from the network.
void ExpectImpressionEvent(const Json& args, const std::string& placement) {
    ASSERT_EQ(args["name"], "ad_impression_ironsource");
    std::vector<std::string> names;
    for (const auto& [name, value] : args["parameters"].items()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "currency", "value",
                                               "placement", "country_code", "ad_format"}));
    EXPECT_EQ(args["parameters"]["ad_platform"], "iron_source");
    EXPECT_EQ(args["parameters"]["currency"], "USD");
    EXPECT_TRUE(args["parameters"]["value"].is_number_float());
    EXPECT_EQ(args["parameters"]["placement"], placement);
}

/// A whole install played through the driver, reading what the outside services were asked over each level's end.
class LevelEndCallsTest : public MetaRoad {
protected:
    /// The calls since the last time, leaving out the network checks, which come at any time.
    std::vector<Json> Calls() {
        std::vector<Json> calls;
        const Json answer = driver->Execute("calls");
        for (const Json& call : answer["calls"]) {
            if (call["service"] != "reachability") calls.push_back(call);
        }
        return calls;
    }

    void ExpectCalls(const std::vector<Json>& calls, const std::vector<Expected>& expected) {
        std::vector<std::string> names;
        for (const Json& call : calls)
            names.push_back(call["service"].get<std::string>() + "." + call["name"].get<std::string>());
        std::vector<std::string> expectedNames;
        for (const Expected& entry : expected) expectedNames.push_back(entry.call);
        ASSERT_EQ(names, expectedNames);
        for (size_t index = 0; index < expected.size(); ++index) {
            if (!expected[index].args.is_null()) {
                EXPECT_EQ(calls[index]["args"], expected[index].args) << index;
            }
        }
    }
};

TEST_F(LevelEndCallsTest, AWinAndALossCallTheOutsideServicesInOrder) {
    // A fresh install on the first seed, at the pace of a player who reads the consent and the lobby: the bot wins the
    // first lesson there.
    driver.emplace(playtest::DriverOptions{.dataFolder = data->Path()});
    Step(200);
    Press("PopupGDPR/agree");
    Step(300);
    ASSERT_TRUE(test::StepToLobby(*driver));
    Calls();
    Press("UiMainLobby/btnHide");
    Step(120);
    Run("bot on");
    Json state = State();
    for (int frame = 0; frame < 150 * kSecond && state["result"] == "NotDecided"; frame += 30) {
        Step(30);
        state = State();
    }
    ASSERT_EQ(state["result"], "Win") << state.dump();
    Run("bot off");
    PressWhenPressable("UiWin/btnCollectGold");
    StepUntilState("LOBBY");
    Step(kSecond);
    std::vector<Json> calls = Calls();
    // Play reports the tap; the pre-start and the in-game states each ask for the banner; the first steps and the
    // first key are reported once per install. The end reports the won level; collecting shows the end-of-level
    // interstitial (the next display level is 2), whose impression is its revenue event, and its close loads the next.
    ExpectCalls(calls, {{"analytics.LogEvent", Event("tap_to_play")},
                        {"ads.Load", kBannerLoad},
                        {"ads.Load", kBannerLoad},
                        {"analytics.LogEvent", Event("first_use_joystik")},
                        {"analytics.LogEvent", Event("collect_key_first_lvl_1")},
                        {"analytics.LogEvent", Event("collect_key_second_lvl_1")},
                        {"analytics.LogEvent", Event("level_win_001")},
                        {"ads.Show", InterstitialShow("end_game_win")},
                        {"analytics.LogEvent", nullptr},
                        {"ads.Load", kInterstitialLoad}});
    if (HasFatalFailure()) return;
    ExpectImpressionEvent(calls[8]["args"], "end_game_win");

    // The second lesson's player is a killer whom nobody beats soon, so the loss is a later run's replay of the first
    // lesson on the third display level, where the lose screen offers a retry; the player walks into the killers.
    Start(3);
    StepUntilState("LOBBY");
    Step(4 * kSecond);
    Calls();
    const Json decided = PlayUntilDecided();
    ASSERT_EQ(decided["result"], "Lose") << decided.dump();
    PressWhenPressable("UiLose/btnRetry");
    StepUntilState("LOBBY");
    Step(kSecond);
    calls = Calls();
    // The once-per-install events stay silent; the end reports the lost level by its number within its kind, and the
    // retry shows the interstitial of a lost level.
    ExpectCalls(calls, {{"analytics.LogEvent", Event("tap_to_play")},
                        {"ads.Load", kBannerLoad},
                        {"ads.Load", kBannerLoad},
                        {"analytics.LogEvent", Event("level_lose_001")},
                        {"ads.Show", InterstitialShow("end_game_lose")},
                        {"analytics.LogEvent", nullptr},
                        {"ads.Load", kInterstitialLoad}});
    if (HasFatalFailure()) return;
    ExpectImpressionEvent(calls[5]["args"], "end_game_lose");
    EXPECT_EQ(State()["errors"], 0);
}

}  // namespace
}  // namespace test
