/*
 * Plays the role-choosing popup through the driver, pressing widgets by path and reading the state
 * back. SetUp stores a second-level record, turns ads off and steps through the lobby until the
 * popup can be pressed, so both tests begin there. One test takes a role by way of a video, first
 * with none to show and then with one; the other declines and follows the game to the reveal of
 * the level's role.
 */
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "characters/Character.h"
#include "characters/Role.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "platform/widgets/Scrollbar.h"
#include "playtest/Driver.h"
#include "support/FirstRun.h"
#include "support/TempFolder.h"
#include "support/Widgets.h"
#include "ui/UiController.h"
#include "ui/screens/PopupChooseRole.h"

namespace test {
namespace {

using nlohmann::ordered_json;

constexpr int kPatienceFrames = 60 * 20;
/// A second level, whose cast lets the player choose a role.
constexpr std::string_view kSecondLevel =
    R"({"bonusLevelIndex":0,"bonusStepInterstitialIndex":0,"displayLevel":2,"isKeyCollected":false,"level":1,)"
    R"("levelCountToBonus":3,"levelType":2})";

class ChooseRolePlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The record and the ad fill are set before the game is stepped to the lobby, so the level
        // found there is already the second.
        driver.SetPreference("DataLevel", std::string(kSecondLevel));
        driver.SetAdFill(playtest::AdFill::None);
        ASSERT_TRUE(StepToLobby(driver));
        driver.Press("UiMainLobby/btnHide");
        StepUntil([&] { return IsPressable("PopupChooseRole/btNoThanks"); });
    }

    // Asks done before each frame, so a condition that holds already costs no step. After 1200
    // frames it fails with the dumped state; the fatal assertion leaves just this helper, and a
    // test body that called it runs on.
    void StepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < kPatienceFrames && !done(); ++frame) driver.Step(1);
        ASSERT_TRUE(done()) << driver.State().dump();
    }

    bool IsPressable(std::string_view name) const { return test::IsPressable(driver, name); }
    bool IsShown(std::string_view name) const { return test::IsShown(driver, name); }

    static float ScrollValue() {
        return game::GameManager::Instance()->uiController->popupChooseRole->scrollbar->Value();
    }

    // Declared before driver, since members are built in order and destroyed in reverse: the
    // folder exists before the driver takes its path, and outlives it.
    TempFolder data;
    playtest::Driver driver{{.dataFolder = data.Path()}};
};

TEST_F(ChooseRolePlayTest, ARoleIsTheOneForOneVideoAndWaitsWhileThereIsNone) {
    EXPECT_FALSE(IsShown("PopupChooseRole/arrowLeft")) << "at the row's start there is nothing to the left";
    driver.Press("PopupChooseRole/arrowRight");
    driver.Step(30);
    EXPECT_FLOAT_EQ(ScrollValue(), 1.f / 16.f) << "one step of the sixteen";
    EXPECT_TRUE(IsShown("PopupChooseRole/arrowLeft"));

    driver.Press("PopupChooseRole/roleChooserItems/2/button");
    EXPECT_TRUE(IsShown("PopupDialogCanvas/text")) << "no video";
    driver.Press("PopupDialogCanvas/btnClose");
    EXPECT_EQ(driver.State()["gameState"], "CHOOSE_ROLE") << "the popup stays as it was";
    EXPECT_FLOAT_EQ(ScrollValue(), 1.f / 16.f);

    driver.SetAdFill(playtest::AdFill::Video);
    // Looks every 30 frames, for up to 40 rounds, and presses just when the button can be pressed,
    // as it may still be waiting for a video.
    for (int frame = 0; frame < kPatienceFrames && driver.State()["gameState"] == "CHOOSE_ROLE"; frame += 30) {
        if (IsPressable("PopupChooseRole/roleChooserItems/2/button")) {
            driver.Press("PopupChooseRole/roleChooserItems/2/button");
        }
        driver.Step(30);
    }
    StepUntil([&] { return driver.State()["gameState"] == "IN_GAME"; });
    EXPECT_EQ(game::LevelManager::Instance()->Player()->GetRole(), game::Role::Thrower) << "the third offer";
}

TEST_F(ChooseRolePlayTest, NoThanksGoesOnToTheRevealOfTheLevelsOwnRole) {
    driver.Press("PopupChooseRole/btNoThanks");
    StepUntil([&] { return driver.State()["gameState"] == "SHOW_ROLE" && IsShown("UiShowRole/txtRole"); });
    std::string name(game::ToString(game::LevelManager::Instance()->playerRole));
    // toupper is undefined for negative char values other than EOF, hence the cast.
    for (char& letter : name) letter = char(std::toupper(static_cast<unsigned char>(letter)));
    EXPECT_EQ(TextOf(driver, "UiShowRole/txtRole"), name);
    EXPECT_FALSE(IsShown("PopupChooseRole/btNoThanks"));
}

}  // namespace
}  // namespace test
