/*
 * Tests the level panel against a level whose clock is set by hand. The level component is
 * disabled, so its time changes only through SetGameTime, and UpdateUI is called directly, without
 * stepping any frames.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/level/LevelManager.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Text.h"
#include "support/WorldTest.h"
#include "ui/ingame/UILevelInfo.h"

namespace {

class UILevelInfoTest : public test::WorldTest {
protected:
    UILevelInfoTest() {
        level = &platform::GameObject::Create("level").Add<game::LevelManager>();
        level->SetEnabled(false);  // its clock alone
        platform::GameObject& object = platform::GameObject::Create("panel");
        panel = &object.Add<game::UILevelInfo>();
        panel->canvas = &object.Add<platform::Canvas>();
        panel->timeTxt = &object.CreateChild("time").Add<platform::Text>();
        panel->humanCountTxt = &object.CreateChild("humans").Add<platform::Text>();
        panel->zombieCountTxt = &object.CreateChild("killers").Add<platform::Text>();
    }

    game::LevelManager* level = nullptr;
    game::UILevelInfo* panel = nullptr;
};

// Fractions of a second are cut off, not rounded: 125.9 is two minutes and 5.9 seconds, shown as
// 02:05. Exactly 5 seconds is not red yet, while 4.3 is, so the limit itself lies outside the red
// range.
TEST_F(UILevelInfoTest, TheClockShowsWholeMinutesAndSecondsAndTurnsRedForTheLastFive) {
    struct Case {
        float seconds;
        std::string text;
        bool isRed;
    };
    const Case cases[] = {
        {125.9f, "02:05", false},
        {5.f, "00:05", false},
        {4.3f, "00:04", true},
        {0.f, "00:00", true},
    };
    for (const Case& c : cases) {
        level->SetGameTime(c.seconds);
        panel->UpdateUI();
        EXPECT_EQ(panel->timeTxt->GetText(), c.text) << c.seconds;
        EXPECT_EQ(panel->timeTxt->color == platform::colors::kRed, c.isRed) << c.seconds;
    }
    // No characters were added to this level, so both counts must read as zero and not be left
    // blank.
    EXPECT_EQ(panel->humanCountTxt->GetText(), "0");
    EXPECT_EQ(panel->zombieCountTxt->GetText(), "0");
}

TEST_F(UILevelInfoTest, ShowingSwitchesTheCanvas) {
    // Hidden first, so that the later call to show has a real change to make.
    panel->Show(false);
    EXPECT_FALSE(panel->canvas->IsEnabled());
    panel->Show(true);
    EXPECT_TRUE(panel->canvas->IsEnabled());
    EXPECT_TRUE(panel->IsShow());
}

}  // namespace
