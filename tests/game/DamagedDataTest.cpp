#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "playtest/Driver.h"
#include "playtest/ScreenWalker.h"
#include "support/FirstRun.h"
#include "support/TempFolder.h"

namespace test {
namespace {

using nlohmann::ordered_json;

/// Frames that a start may take to reach the lobby, closing what it puts over it on the way.
constexpr int kPatienceFrames = 60 * 40;
/// Frames played in the lobby after it is reached, for the screens that come up a little later.
constexpr int kLobbyFrames = 120;

/// A player's progress of every kind that the game stores: coins, keys, items bought and worn, upgrades, the level
/// road, the event shop and the settings.
const std::vector<std::pair<std::string, ordered_json>>& Progress() {
    static const std::vector<std::pair<std::string, ordered_json>> progress{
        {"GOLD", 1234},
        {"KEY", 2},
        {"DataTypeSkinHAT2", 1},
        {"DataEquipSkinHAT", 2},
        {"DataMaxLevelReached", 4},
        {"Stats", R"({"armor":1,"atkSpeed":2,"damage":2,"hp":3,"speed":1})"},
        {"DataLevel",
         R"({"bonusLevelIndex":0,"bonusStepInterstitialIndex":0,"displayLevel":4,"isKeyCollected":false,"level":4,)"
         R"("levelCountToBonus":2,"levelType":1})"},
        {"Nextbot1", 1},
        {"EquipNextbot", 1},
        {"NumberPlay", 9},
        {"SoundSetting", 0},
        {"MusicSetting", 0},
        {"CurrentRewardEndGame", 2},
        {"ProcessReceiveEndGame", 40},
        {"LastLevelRoles", "[0,1]"},
        {"DailyGift", R"({"OpenTime":1})"},
        {"TimeSpinFreeWheel", "2027-02-17 19:31:40"},
        {"NumberWatchVideoSpin", 1},
        {"DataNumberWatchVideoSKIN2", 1},
        {"CustomSprite", 1},
    };
    return progress;
}

/// The ways a stored value is damaged.
enum class Damage { Empty, Garbled, WrongKind, OutOfRangeLow, OutOfRangeHigh };
constexpr std::array<const char*, 5> kDamageNames{"Empty", "Garbled", "WrongKind", "OutOfRangeLow", "OutOfRangeHigh"};

/// `sound` damaged in that way; a record out of range holds numbers that no field may take.
ordered_json Damaged(const ordered_json& sound, Damage damage) {
    const bool isNumber = sound.is_number();
    switch (damage) {
        case Damage::Empty: return "";
        case Damage::Garbled: return "\x01{\"level\":[}}\x7f";
        case Damage::WrongKind: return isNumber ? ordered_json("seven") : ordered_json(7);
        case Damage::OutOfRangeLow:
            if (isNumber) return std::numeric_limits<int32_t>::min();
            return R"({"level":-5,"displayLevel":-2147483648,"levelType":-1,"hp":-9,"OpenTime":-1,"0":-1})";
        case Damage::OutOfRangeHigh:
            if (isNumber) return std::numeric_limits<int32_t>::max();
            return R"({"level":99999,"displayLevel":1e300,"levelType":77,"hp":2147483647,"OpenTime":1e99})";
    }
    return nullptr;
}

/// Steps to the lobby's play button, closing what a start puts over it (consent, rewards, the chest room).
bool ReachLobby(playtest::Driver& driver) {
    for (int frame = 0; frame < kPatienceFrames; ++frame) {
        if (IsPressable(driver, "UiMainLobby/btnHide")) return true;
        if (const auto step = playtest::ScreenWalker::NextStep(driver.Widgets(), true, false)) driver.Press(*step);
        driver.Step(1);
    }
    return false;
}

class DamagedDataTest : public testing::TestWithParam<std::tuple<size_t, size_t>> {};

// Each stored key in turn damaged between two runs: the game starts into the lobby without an error, and every
// other piece of progress is kept as it was.
TEST_P(DamagedDataTest, TheGameStartsAndKeepsTheRestOfTheProgress) {
    const auto& [key, sound] = Progress()[std::get<0>(GetParam())];
    const ordered_json damage = Damaged(sound, Damage(std::get<1>(GetParam())));
    TempFolder data;
    {
        playtest::Driver driver({.dataFolder = data.Path()});
        ASSERT_TRUE(ReachLobby(driver));
        for (const auto& [name, value] : Progress()) driver.SetPreference(name, value);
        driver.Step(1);
    }
    // What a sound start keeps of that progress, which it may set right (a wish to wear what is not owned, say).
    std::map<std::string, ordered_json> kept;
    {
        playtest::Driver driver({.dataFolder = data.Path()});
        ASSERT_TRUE(ReachLobby(driver));
        driver.Step(kLobbyFrames);
        for (const auto& [name, value] : Progress()) kept[name] = driver.Preference(name);
        driver.SetPreference(key, damage);
        driver.Step(1);
        ASSERT_EQ(driver.Preference(key), damage);
    }

    playtest::Driver driver({.dataFolder = data.Path()});
    ASSERT_TRUE(ReachLobby(driver)) << "pressable: " << playtest::ScreenWalker::PressableNames(driver.Widgets());
    driver.Step(kLobbyFrames);
    EXPECT_EQ(driver.State()["errors"], 0);
    for (const auto& [name, value] : kept) {
        // A start may take its turn of the daily gift and the wheel.
        if (name == key || name == "DailyGift" || name == "TimeSpinFreeWheel") continue;
        EXPECT_EQ(driver.Preference(name), value) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, DamagedDataTest,
                         testing::Combine(testing::Range(size_t(0), Progress().size()),
                                          testing::Range(size_t(0), kDamageNames.size())),
                         [](const testing::TestParamInfo<std::tuple<size_t, size_t>>& info) {
                             return Progress()[std::get<0>(info.param)].first + kDamageNames[std::get<1>(info.param)];
                         });

}  // namespace
}  // namespace test
