/*
 * Plays a match through the driver and checks what the bonus buttons grant. Start creates the
 * driver on a temporary data folder and brings it to the lobby; Play goes on from there until the
 * match runs and the bonus buttons can be pressed, so the two are called in that order. The free
 * helpers read the running game's own objects instead of its widgets, which lets a test compare a
 * button press with its real effect. The magazine arithmetic is tested apart, without a driver.
 */
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "characters/Character.h"
#include "characters/Role.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "pickups/collect/CollectibleType.h"
#include "pickups/collect/Collector.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSettings.h"
#include "playtest/Driver.h"
#include "support/FirstRun.h"
#include "support/TempFolder.h"
#include "support/Widgets.h"
#include "ui/bonus/BuffMagazineButton.h"

namespace test {
namespace {

using nlohmann::ordered_json;

// The default limit for StepUntil, 1200 frames, after which waiting counts as a failure.
constexpr int kPatienceFrames = 60 * 20;
/// Frames of a rewarded video of the device's stand-in ads, and some to spare.
constexpr int kVideoFrames = 60 * 5;

// Dereferences the level and its player unchecked, so it may be called only while a match has
// both.
game::Character& Player() {
    return *game::LevelManager::Instance()->Player();
}

bool Has(game::CollectibleType type) {
    return Player().GetCollector().GetResource(type) > 0.f;
}

// Any layer bit set in the pipeline's mask counts as seeing through walls.
bool SeesThroughWalls() {
    return platform::RenderSettings::Pipeline()->seeThroughLayers != 0;
}

/// Plays into a match through the lobby, and taps the bonus buttons there.
class BonusPlayTest : public ::testing::Test {
protected:
    /// `ads` is what the ad networks can fill from the start.
    void Start(playtest::AdFill ads = playtest::AdFill::Video) {
        driver = std::make_unique<playtest::Driver>(playtest::DriverOptions{.dataFolder = data.Path()});
        driver->SetAdFill(ads);
        ASSERT_TRUE(StepToLobby(*driver));
    }

    /// Into play; `role`, when set, is forced as a granted role choice would.
    void Play(std::optional<game::Role> role = {}) {
        // The role is forced before the press that leaves the lobby, so it is already in place
        // when the match is set up.
        if (role) {
            game::LevelManager::Instance()->isForcePlayerRole = true;
            game::LevelManager::Instance()->playerRole = *role;
        }
        driver->Press("UiMainLobby/btnHide");
        // The condition also acts: if the role popup comes up, it is dismissed on the way. The
        // state was read before that press, so the same call still returns false and the wait goes
        // on.
        StepUntil([&] {
            const ordered_json state = driver->State();
            if (state["gameState"] == "CHOOSE_ROLE" && IsPressable("PopupChooseRole/btNoThanks")) {
                driver->Press("PopupChooseRole/btNoThanks");
            }
            // Being in play is not enough for the tests, which press the bonus buttons next, so
            // one of them must accept a press too.
            return state["gameState"] == "IN_GAME" && IsPressable("Bonus/eyeBonus");
        });
    }

    // Checks before each step, so a condition that already holds costs no frames. It is evaluated
    // once more in the assertion, so it must bear being called again after it has returned true.
    // On failure the whole state is printed.
    void StepUntil(const std::function<bool()>& done, int frames = kPatienceFrames) {
        for (int frame = 0; frame < frames && !done(); ++frame) driver->Step(1);
        ASSERT_TRUE(done()) << driver->State().dump();
    }

    bool IsPressable(std::string_view name) const { return test::IsPressable(*driver, name); }
    bool IsShown(std::string_view name) const { return test::IsShown(*driver, name); }
    void Tap(std::string_view name) { test::Tap(*driver, name); }

    // Declared before the driver so that it is destroyed after it: the folder outlives the driver
    // that was given its path.
    TempFolder data;
    std::unique_ptr<playtest::Driver> driver;
};

struct SideButton {
    std::string_view widget;
    std::string_view flag;
    std::function<bool()> granted;
};

// Every later use asks for a video: the rewarded buttons' table plays those.
TEST_F(BonusPlayTest, EachSideButtonIsFreeOnceAndTheUseIsStored) {
    // The weapon bonus is recognised by the player's role no longer being GunnerB, which is why
    // the match below is played as that role.
    const SideButton buttons[] = {
        {"Bonus/eyeBonus", "bonus_Eye", SeesThroughWalls},
        {"Bonus/invisibleBonus", "bonus_invisible", [] { return Has(game::CollectibleType::Invisible); }},
        {"Bonus/stealthBonus", "bonus_stealth", [] { return Has(game::CollectibleType::Stealth); }},
        {"Bonus/weaponBonus", "bonus_weapon", [] { return Player().GetRole() != game::Role::GunnerB; }},
    };
    Start(playtest::AdFill::None);
    Play(game::Role::GunnerB);
    for (const SideButton& button : buttons) {
        SCOPED_TRACE(button.widget);
        // Checked just before the press, so an effect left by an earlier button in the list cannot
        // pass for this one's.
        EXPECT_FALSE(button.granted());
        driver->Press(button.widget);
        EXPECT_TRUE(button.granted()) << "the first use is free, with no ad to be had";
        EXPECT_EQ(driver->Preference(button.flag), 1);
    }
    EXPECT_FALSE(IsShown("PopupDialogCanvas/text")) << "nothing was asked for";
}

TEST_F(BonusPlayTest, AKillerPlayerCanNeitherSwitchWeaponsNorTakeTheWeaponBonus) {
    Start();
    Play(game::Role::Green);
    ASSERT_EQ(Player().GetRole(), game::Role::Green);
    EXPECT_FALSE(IsShown("Controls/Buttons/Switch/SwitchLabel"));
    EXPECT_FALSE(IsPressable("Bonus/weaponBonus"));
    // Guards against a hollow pass: without it, the checks above would also succeed if the whole
    // row of buttons were missing.
    EXPECT_TRUE(IsPressable("Bonus/stealthBonus")) << "the other side buttons stay";
}

// The gain is cut to a whole number and capped at 10. A size of 30 would gain 12 but gets 10,
// making 40; 12 gains 4.8, making 16; 2 gains 0.8, which is lost, so it stays 2.
TEST(BuffMagazineButtonTest, TheMagazineGrowsByTwoFifthsOfItsSizeButAtMostTen) {
    for (const auto& [size, grown] : {std::pair{30, 40}, {12, 16}, {2, 2}, {0, 0}}) {
        EXPECT_EQ(game::BuffMagazineButton::BiggerMagazine(size), grown) << size;
    }
}

}  // namespace
}  // namespace test
