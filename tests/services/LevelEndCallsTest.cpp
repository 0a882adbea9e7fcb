#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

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
        for (const Json& call : driver->TakeCalls()) {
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
    // A fresh install wins its first lesson as soon as play begins: the level controller decides as though the last
    // killer had fallen, and the player collects by tap.
    StartFresh();
    StepUntilState("LOBBY");
    Step(4 * kSecond);
    Calls();
    WinTheMatch();
    PressWhenPressable("UiWin/btnCollectGold");
    StepUntilState("LOBBY");
    Step(kSecond);
    std::vector<Json> calls = Calls();
    // Play reports the tap; the pre-start and the in-game states each ask for the banner. The end reports the won
    // level; collecting shows the end-of-level interstitial (the next display level is 2), whose impression is its
    // revenue event, and its close loads the next.
    ExpectCalls(calls, {{"analytics.LogEvent", Event("tap_to_play")},
                        {"ads.Load", kBannerLoad},
                        {"ads.Load", kBannerLoad},
                        {"analytics.LogEvent", Event("level_win_001")},
                        {"ads.Show", InterstitialShow("end_game_win")},
                        {"analytics.LogEvent", nullptr},
                        {"ads.Load", kInterstitialLoad}});
    if (HasFatalFailure()) return;
    ExpectImpressionEvent(calls[5]["args"], "end_game_win");

    // A later run replays the first lesson on the third display level, where the lose screen offers a retry; the
    // player walks into the killers by touch.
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
    // The first steps, and the first key when the way led over it, are reported once per install; the end reports the
    // lost level by its number within its kind, and the retry shows the interstitial of a lost level.
    std::vector<Expected> lost{{"analytics.LogEvent", Event("tap_to_play")},
                               {"ads.Load", kBannerLoad},
                               {"ads.Load", kBannerLoad},
                               {"analytics.LogEvent", Event("first_use_joystik")}};
    if (calls.size() > 4 && calls[4]["args"]["name"] == "collect_key_first_lvl_1") {
        lost.push_back({"analytics.LogEvent", Event("collect_key_first_lvl_1")});
        lost.push_back({"analytics.LogEvent", Event("collect_key_second_lvl_1")});
    }
    const size_t impression = lost.size() + 2;
    lost.insert(lost.end(), {{"analytics.LogEvent", Event("level_lose_001")},
                             {"ads.Show", InterstitialShow("end_game_lose")},
                             {"analytics.LogEvent", nullptr},
                             {"ads.Load", kInterstitialLoad}});
    ExpectCalls(calls, lost);
    if (HasFatalFailure()) return;
    ExpectImpressionEvent(calls[impression]["args"], "end_game_lose");
    EXPECT_EQ(State()["errors"], 0);
}

}  // namespace
}  // namespace test
