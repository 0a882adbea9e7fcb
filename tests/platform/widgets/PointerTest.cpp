/*
 * Plays fingers against widgets on screen canvases and checks who gets the press, the release and
 * the click. The test touches go through the fixture's feed, and `Touch` runs a frame after each
 * report, so results can be read straight after it. Buttons made here leave their name in one
 * shared list when clicked, while `PointerRecorder` widgets keep their own list of downs, ups and
 * clicks. Later tests cover what lies on top, switched-off widgets, a stopped clock and the widget
 * list.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetFixture.h"
#include "platform/widgets/WidgetSystem.h"

namespace test {
namespace {

using platform::TouchPhase;
using platform::Vec2;
using Events = std::vector<std::string>;

class PointerTest : public WidgetTest {
protected:
    // The image gives the button its area and the button sits on the same object. The handler
    // keeps its own copy of `name`, so a temporary string passed in may die before the click.
    platform::Button& MakeButton(platform::GameObject& parent, const std::string& name, const Vec2& center) {
        auto& image = MakeImage(parent, name, center, {200, 100});
        auto& button = image.Node().Add<platform::Button>();
        button.onClick.Add([this, name] { clicks.push_back(name); });
        return button;
    }

    Events clicks;
};

TEST_F(PointerTest, AButtonClicksWhenAFingerLiftsOverIt) {
    auto& canvas = MakeCanvas();
    // The button covers x 400 to 600 and y 450 to 550, so (540, 520) is still on it and (800, 500)
    // is not.
    MakeButton(canvas.Node(), "Play", {500, 500});
    Tap({500, 500});
    Tap({800, 500});  // beside it
    Touch(0, TouchPhase::Began, {500, 500});
    Touch(0, TouchPhase::Moved, {540, 520});
    Touch(0, TouchPhase::Ended, {540, 520});  // moved, but lifted over it
    Touch(0, TouchPhase::Began, {500, 500});
    Touch(0, TouchPhase::Ended, {800, 500});  // slid off before lifting
    Touch(0, TouchPhase::Began, {500, 500});
    Touch(0, TouchPhase::Canceled, {500, 500});
    // Only the first tap and the moved finger count. The tap beside it, the slide off and the
    // cancelled touch add nothing.
    EXPECT_EQ(clicks, (Events{"Play", "Play"}));
}

TEST_F(PointerTest, FingersPressDifferentWidgetsAtTheSameTime) {
    auto& canvas = MakeCanvas();
    auto& left = MakeImage(canvas.Node(), "Left", {300, 300}, {200, 200}).Node().Add<PointerRecorder>();
    auto& right = MakeImage(canvas.Node(), "Right", {1600, 300}, {200, 200}).Node().Add<PointerRecorder>();
    // Reported without `Touch`, so that both fingers come down within the same frame.
    platform::InputFeed::ReportTouch(4, TouchPhase::Began, {300, 300});
    platform::InputFeed::ReportTouch(7, TouchPhase::Began, {1600, 300});
    Step();
    Touch(7, TouchPhase::Ended, {1600, 300});
    // Left ends at x 400, so this lift is outside it: the widget still hears the release, but gets
    // no click.
    Touch(4, TouchPhase::Ended, {1000, 300});
    EXPECT_EQ(left.events, (Events{"down 4", "up 4"}));
    EXPECT_EQ(right.events, (Events{"down 7", "up 7", "click 7"}));
}

TEST_F(PointerTest, TheTopmostPointerTargetTakesThePress) {
    struct Case {
        const char* what;
        bool blockerCatches;
        bool groupBlocks;
        int blockerSortOrder;
        bool buttonClicks;
    };
    // With equal sort orders the popup wins because it is made later; at -1 it falls beneath the
    // button's canvas.
    const Case cases[] = {
        {"a covering image makes a modal", true, true, 0, false},
        {"an image that is no pointer target lets it through", false, true, 0, true},
        {"a group that does not block lets it through", true, false, 0, true},
        {"a canvas sorted below draws and hits beneath", true, true, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        auto& canvas = MakeCanvas("Screen");
        MakeButton(canvas.Node(), "Ok", {960, 540});
        auto& popup = MakeCanvas("Popup", c.blockerSortOrder);
        auto& cover = MakeImage(popup.Node(), "Cover", {960, 540}, {1920, 1080});
        // Being invisible does not stop the cover from catching the press.
        cover.color = platform::colors::kClear;
        cover.raycastTarget = c.blockerCatches;
        popup.Node().Add<platform::CanvasGroup>().blocksPointers = c.groupBlocks;
        Tap({960, 540});
        EXPECT_EQ(clicks.size(), c.buttonClicks ? 1u : 0u);
        // Both canvases go before the next case, or this cover would still lie over the next
        // button.
        platform::Destroy(canvas.Node());
        platform::Destroy(popup.Node());
        Step();
    }
}

TEST_F(PointerTest, AButtonThatIsNotInteractableNeitherClicksNorLetsThrough) {
    auto& canvas = MakeCanvas();
    // Made first and larger than the button, so it would get the press if the button let it
    // through.
    auto& below = MakeImage(canvas.Node(), "Below", {500, 500}, {400, 400}).Node().Add<PointerRecorder>();
    auto& button = MakeButton(canvas.Node(), "Buy", {500, 500});
    button.interactable = false;
    Tap({500, 500});
    Step();
    EXPECT_EQ(button.Node().Require<platform::SpriteImage>().tint, button.disabledTint);

    button.interactable = true;
    // The button's own flag is on again here; the group above it is enough to hold back the click.
    auto& group = canvas.Node().Add<platform::CanvasGroup>();
    group.interactable = false;
    Tap({500, 500});
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(below.events.empty());

    group.interactable = true;
    // Press and lift are sent apart so that the tint can be read in between.
    Touch(0, TouchPhase::Began, {500, 500});
    EXPECT_EQ(button.Node().Require<platform::SpriteImage>().tint, button.pressedTint);
    Touch(0, TouchPhase::Ended, {500, 500});
    EXPECT_EQ(button.Node().Require<platform::SpriteImage>().tint, button.normalTint);
    EXPECT_EQ(clicks, (Events{"Buy"}));
}

TEST_F(PointerTest, APressedWidgetThatIsSwitchedOffIsLetGo) {
    auto& canvas = MakeCanvas();
    auto& panel = MakeRect(canvas.Node(), "Panel", {960, 540}, {1920, 1080});
    auto& jump = MakeImage(panel.Node(), "Jump", {1700, 300}, {200, 200}).Node().Add<PointerRecorder>();
    Touch(2, TouchPhase::Began, {1700, 300});
    // Only the parent is switched off; the release must reach the child, and without a click.
    panel.Node().SetActive(false);
    Step();
    EXPECT_EQ(jump.events, (Events{"down 2", "up 2"}));

    // Shown again under the same finger, it is not pressed again, and the lift neither releases nor clicks it.
    panel.Node().SetActive(true);
    Touch(2, TouchPhase::Ended, {1700, 300});
    EXPECT_EQ(jump.events, (Events{"down 2", "up 2"}));
}

TEST_F(PointerTest, WidgetsAnswerWhileTheGameStandsStill) {
    auto& canvas = MakeCanvas();
    MakeButton(canvas.Node(), "Resume", {960, 540});
    // At scale 0 game time does not advance, so the click must not depend on it.
    platform::Time::SetScale(0.f);
    Tap({960, 540});
    EXPECT_EQ(clicks, (Events{"Resume"}));
}

TEST_F(PointerTest, TheListShowsEachWidgetWithItsPlaceLabelAndWhetherATapWouldPressIt) {
    auto& canvas = MakeCanvas("Lobby");
    auto& play = MakeButton(canvas.Node(), "Play", {300, 980});
    // The label fills the whole button. As it is no pointer target, the button below it stays
    // pressable.
    auto& label = MakeRect(play.Node(), "Label", {100, 50}, {200, 100}).Node().Add<platform::Text>();
    label.SetText("PLAY");
    label.raycastTarget = false;
    MakeButton(canvas.Node(), "Shop", {300, 700});
    // Made after Shop and larger, so it takes the taps meant for it.
    MakeImage(canvas.Node(), "Cover", {300, 700}, {300, 300});

    const auto list = platform::WidgetSystem::List();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].path, "Lobby/Play");
    // Measured from the top of the screen: the button's upper edge is at 980 + 50 = 1030, and 1080
    // - 1030 = 50.
    EXPECT_EQ(list[0].topLeft, Vec2(200, 50));
    EXPECT_EQ(list[0].size, Vec2(200, 100));
    // The button has no text of its own; this comes from its child label.
    EXPECT_EQ(list[0].text, "PLAY");
    EXPECT_TRUE(list[0].isPressable);
    EXPECT_EQ(list[1].path, "Lobby/Play/Label");
    EXPECT_FALSE(list[1].isPressable);
    EXPECT_EQ(list[2].path, "Lobby/Shop");
    EXPECT_FALSE(list[2].isPressable);  // covered
}

}  // namespace
}  // namespace test
