#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "playtest/Driver.h"
#include "support/FirstRun.h"
#include "support/TempFolder.h"
#include "support/Widgets.h"

namespace test {
namespace {

using nlohmann::ordered_json;

/// Frames of a rewarded video of the device's stand-in ads, and some to spare.
constexpr int kVideoFrames = 60 * 5;
/// Hats and skins of the shop's table, all of which the player already owns here.
constexpr int kHats = 9;
constexpr int kSkins = 5;

TEST(LobbyPlayTest, WithEverythingOwnedTheGiftBoxPaysCoinsOnceForAVideo) {
    TempFolder data;
    playtest::Driver driver{{.dataFolder = data.Path()}};
    for (int id = 0; id < kHats; ++id) driver.SetPreference("DataTypeSkinHAT" + std::to_string(id), 1);
    for (int id = 0; id < kSkins; ++id) driver.SetPreference("DataTypeSkinSKIN" + std::to_string(id), 1);
    ASSERT_TRUE(StepToLobby(driver));

    driver.Press("UiMainLobby/btnGift");
    EXPECT_EQ(driver.Preference("GOLD").is_null() ? 0 : driver.Preference("GOLD").get<int>(), 0)
        << "nothing before the video";
    for (int frame = 0; frame < kVideoFrames && IsShown(driver, "UiMainLobby/btnGift"); ++frame) driver.Step(1);
    EXPECT_FALSE(IsShown(driver, "UiMainLobby/btnGift")) << "the gift box goes for the rest of the run";
    const int gold = driver.Preference("GOLD").get<int>();
    EXPECT_GE(gold, 200);
    EXPECT_LT(gold, 1000);
}

}  // namespace
}  // namespace test
