#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/data/DataLevel.h"
#include "ui/MetaRoad.h"

namespace test {
namespace {

/// A widget's rectangle in screen pixels.
struct Box {
    std::string name;
    float x, y, width, height;

    bool Overlaps(const Box& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    bool IsInside(platform::Vec2i screen) const {
        return x >= 0.f && y >= 0.f && x + width <= float(screen.x) && y + height <= float(screen.y);
    }
    /// Whether any of it is on the screen: panels slide their buttons wholly off it to hide them.
    bool IsSeen(platform::Vec2i screen) const { return Overlaps({{}, 0.f, 0.f, float(screen.x), float(screen.y)}); }
};

/// The screen shapes that the layouts must hold: the widest and the squarest phones and tablets.
class ScreenFitTest : public MetaRoad, public ::testing::WithParamInterface<platform::Vec2i> {
protected:
    /// The pressable buttons on the screen, with the labels named in `alsoLabels`.
    std::vector<Box> Buttons(const std::vector<std::string>& alsoLabels = {}) const {
        std::vector<Box> boxes;
        for (const Json& widget : driver->Widgets()) {
            const std::string name = widget["name"];
            const bool isNamed = std::find(alsoLabels.begin(), alsoLabels.end(), name) != alsoLabels.end();
            if (widget["pressable"] != true && !isNamed) continue;
            const Json& rect = widget["rect"];
            const Box box{name, rect["x"], rect["y"], rect["width"], rect["height"]};
            if (box.IsSeen(screenSize)) boxes.push_back(box);
        }
        return boxes;
    }

    /// Every button lies whole on the screen, and no two of them, nor a button and a named label, overlap.
    void ExpectLaidOut(const std::vector<std::string>& alsoLabels = {}) {
        const std::vector<Box> boxes = Buttons(alsoLabels);
        for (const std::string& label : alsoLabels) EXPECT_TRUE(IsShown(label)) << label;
        EXPECT_GT(boxes.size(), alsoLabels.size());
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (std::find(alsoLabels.begin(), alsoLabels.end(), boxes[i].name) == alsoLabels.end()) {
                EXPECT_TRUE(boxes[i].IsInside(screenSize)) << boxes[i].name << " is cut off";
            }
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << boxes[i].name << " overlaps " << boxes[j].name;
            }
        }
    }

    void SetUp() override { screenSize = GetParam(); }
};

TEST_P(ScreenFitTest, TheLobbyWithEveryUpgradeOnOfferHoldsTogether) {
    StartFresh(6);
    StepUntilState("LOBBY");
    WaitPressable("UIUpgrade/items/4/btnWatchVideo");
    WaitPressable("DailyGiftUI/btnReward");
    ExpectLaidOut({"UiMainLobby/txtCurrentLevel"});
}

TEST_P(ScreenFitTest, TheWinScreenKeepsClearOfTheLevelsCounts) {
    StartFresh();
    StepUntilState("LOBBY");
    WaitPressable("UiMainLobby/btnHide");
    WinTheMatch();
    WaitPressable("UiWin/btnX3Coin");
    ExpectLaidOut({"UiWin/Title", "UILevelInfo/timeTxt"});
}

TEST_P(ScreenFitTest, TheRoleChoiceKeepsItsHintClearOfTheRoles) {
    StartFresh(2, "video", int(game::LevelType::NormalLevel));
    StepUntilState("LOBBY");
    PressWhenPressable("UiMainLobby/btnHide");
    WaitPressable("PopupChooseRole/btNoThanks");
    Step(kSecond);
    ExpectLaidOut({"PopupChooseRole/Hint", "PopupChooseRole/Title", "UiTop/txtGold"});
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFitTest,
                         ::testing::Values(platform::Vec2i{1280, 720}, platform::Vec2i{1024, 768},
                                           platform::Vec2i{2340, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace test
