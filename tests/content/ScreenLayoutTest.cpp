/*
 * Builds user interface screens from JSON and checks them by their widgets, by pixels of a
 * rendered frame and by touch. The fixture opens an offscreen device at a quarter of the layout's
 * size, so test points can be given in the layout's own units. After building a screen, the tests
 * step the world so that it is laid out and drawn, then read the frame back. Faulty layouts and
 * styles are matched against their error messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/KitTestSupport.h"
#include "content/kit/ScreenLayout.h"
#include "content/kit/UiStyle.h"
#include "platform/input/Input.h"
#include "platform/render/RenderTest.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"

namespace {

using content::Asset;
using content::ScreenLayout;
using content::UiStyle;
using platform::GameObject;
using platform::Vec2;
using test::LooksLike;
using ::testing::HasSubstr;

/// A quarter of the 1920x1080 layout: four canvas units to the pixel.
constexpr platform::Vec2i kScreen{480, 270};
// 1920 / 480 and 1080 / 270 both give 4. It must change together with `kScreen`.
constexpr float kUnitsPerPixel = 4.f;

class ScreenLayoutTest : public test::WorldTest {
protected:
    // The device is opened before the camera is created in the body. The black background makes
    // any place without a widget easy to recognise.
    ScreenLayoutTest() : device(test::OpenOffscreenDevice(kScreen)) {
        GameObject::Create("camera").Add<platform::Camera>().SetBackground(platform::colors::kBlack);
    }

    /// The frame's colour at a point of the layout, in canvas units from its top left.
    platform::Color Seen(const platform::Image& frame, const Vec2& fromTopLeft) const {
        // Rows of the image count from the top, as the layout's points do, so no flip is needed.
        // The point (960, 81) lands on pixel (240, 20), with fractions cut off.
        return frame.Pixel(int(fromTopLeft.x / kUnitsPerPixel), int(fromTopLeft.y / kUnitsPerPixel));
    }

    platform::Image Frame() {
        // A step has to come first, so that changes made since the last one are in the picture.
        Step();
        return device->ReadFrame();
    }

    // Owned by the fixture. As a member of the derived class it is destroyed before the
    // `WorldTest` base.
    std::unique_ptr<platform::Graphics> device;
};

TEST_F(ScreenLayoutTest, TheDemoScreenDrawsItsWidgetsWhereTheyAreAnchored) {
    GameObject& root = GameObject::Create("Lobby");
    const ScreenLayout screen = ScreenLayout::Build(root, "demo/screen.json");
    // A parent is listed directly before its children. "PlayLabel" is the label made for the
    // button "Play", named after it with "Label" added.
    EXPECT_EQ(screen.Names(), (std::vector<std::string>{"TopBar", "CoinIcon", "Coins", "Health", "HealthFill", "Title",
                                                        "Play", "PlayLabel", "Settings", "SettingsIcon", "Avatar"}));
    EXPECT_EQ(screen.GetCanvas().sortOrder, 10);
    EXPECT_EQ(screen.Get<platform::Text>("Coins").GetText(), "1250");
    EXPECT_GT(screen.Get<platform::Text>("Coins").style.outlineWidth, 0.f) << "labels are outlined";
    const UiStyle& style = UiStyle::Get();
    const Vec2 settings = screen.Get<platform::RectTransform>("Settings").Size();
    EXPECT_EQ(settings, style.buttonSize) << "a button is never smaller than a thumb";
    EXPECT_EQ(screen.Get<platform::Text>("PlayLabel").GetText(), "PLAY");
    EXPECT_EQ(screen.Field("SettingsIcon").Parent(), &screen.Field("Settings"));

    const platform::Image frame = Frame();
    const auto color = [&](const char* name) {
        // `ColorOf` takes an asset, so the name is put in quotes to form a JSON text of its own:
        // panel becomes "panel". Colours thus come from the style and the test holds if the
        // palette changes.
        return style.ColorOf(Asset::Parse(fmt::format("\"{}\"", name), "ui/style.json"));
    };
    EXPECT_THAT(Seen(frame, {960.f, 81.f}), LooksLike(color("panel"))) << "the top bar, across the top";
    EXPECT_THAT(Seen(frame, {16.f, 81.f}), LooksLike(platform::colors::kBlack)) << "the bar stops short of the edge";
    EXPECT_THAT(Seen(frame, {48.f + 56.f, 218.f}), LooksLike(color("good"))) << "the health bar's fill";
    // Further along the same bar, at the same height as the point before, but beyond the part that
    // is filled.
    const platform::Color track = Seen(frame, {48.f + 504.f, 218.f});
    EXPECT_LT(track.g, 0.1f) << "its dark track past three quarters";
    EXPECT_THAT(Seen(frame, {1446.f, 931.f}), LooksLike(color("good"))) << "the play button, bottom right";
    // The point is (1690, 520) in layout units, counted back from the right edge because that is
    // where the avatar is anchored.
    const platform::Color shirt = Seen(frame, {1920.f - 80.f - 150.f, 540.f - 20.f});
    EXPECT_GT(shirt.b, shirt.r + 0.2f) << "the avatar shows the body's shirt";

    int clicks = 0;
    screen.Get<platform::Button>("Play").onClick.Add([&] { ++clicks; });
    // Touches are in pixels from the bottom left, unlike the points given to `Seen`. The height
    // 149 is 1080 - 931, the row where the button's colour was checked.
    const Vec2 play = Vec2(1636.f, 149.f) / kUnitsPerPixel;
    platform::InputFeed::ReportTouch(0, platform::TouchPhase::Began, play);
    // The press gets a step of its own before the release is reported, so that the button sees two
    // separate phases. Only the pair makes a click.
    Step();
    platform::InputFeed::ReportTouch(0, platform::TouchPhase::Ended, play);
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScreenLayoutTest, WidgetsStartHiddenWhenAskedAndAnchorsHoldOnAWiderScreen) {
    GameObject& root = GameObject::Create("Popup");
    const ScreenLayout screen = ScreenLayout::Build(root, Asset::Parse(R"({"widgets": [
        {"panel": "Box", "anchor": "right", "size": [200, 200], "active": false},
        {"image": "Dot", "anchor": "top-right", "at": [-10, -10], "size": 40, "color": "#ff0000"}]})",
                                                                       "screens/popup.json"));
    // The object exists and can be looked up by name even though it starts switched off.
    EXPECT_FALSE(screen.Field("Box").IsActiveSelf());
    platform::InputFeed::SetScreenSize({640, 270});
    // Input and device keep separate screen sizes, so both are told. The height stays at 270,
    // which keeps four units to the pixel.
    device->SetScreenSize({640, 270});
    const platform::Image frame = Frame();
    // The dot keeps to the top right corner of the wider screen, 30 canvas units in: some 8 pixels.
    EXPECT_THAT(frame.Pixel(640 - 9, 8), LooksLike(platform::colors::kRed));
    EXPECT_THAT(frame.Pixel(320, 7), LooksLike(platform::colors::kBlack));
}

TEST_F(ScreenLayoutTest, ErrorsNameTheFileThePlaceAndTheProblem) {
    const auto build = [](const std::string& text) {
        // The text is copied into the returned lambda, which runs long after the argument is gone.
        return [text] {
            GameObject& root = GameObject::Create("screen");
            ScreenLayout::Build(root, Asset::Parse(text, "screens/test.json"));
        };
    };
    // Names must be unique over the whole screen, not just among siblings: a child cannot repeat
    // its parent's name. A button with "text" also takes up its label's name, so a later "ALabel"
    // clashes with button "A".
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {build(R"({"widgets": [{"slider": "Volume"}]})"), "screens/test.json: widgets[0] names no kind of widget"},
        {build(R"({"widgets": [{"panel": "A", "label": "B"}]})"), "widgets[0] names more than one kind"},
        {build(R"({"widgets": [{"panel": "A", "children": [{"label": "A"}]}]})"),
         "widgets[0].children[0].label \"A\" is the name of an earlier widget"},
        {build(R"({"widgets": [{"button": "A", "text": "Go"}, {"label": "ALabel"}]})"),
         "widgets[1].label \"ALabel\" is the name of an earlier widget"},
        {build(R"({"widgets": [{"panel": "A", "color": "teal"}]})"), "widgets[0].color \"teal\" is neither a colour"},
        {build(R"({"widgets": [{"label": "A", "anchor": "middle"}]})"), "widgets[0].anchor \"middle\" is not one"},
        {build(R"({"widgets": [{"image": "A", "text": "hi"}]})"), "widgets[0].text is not a known member"},
        {[] {
             GameObject& root = GameObject::Create("screen");
             // The layout itself is valid here. The error comes from the lookup, and still names
             // the file that the screen was built from.
             ScreenLayout::Build(root, "demo/screen.json").Field("Quit");
         },
         "demo/screen.json: has no widget \"Quit\""},
        {[] { UiStyle::Parse(Asset::Parse(R"({"panelColor": "plum"})", "ui/style.json")); },
         "ui/style.json: panelColor \"plum\" is neither"},
    };
    for (const auto& [read, expected] : cases) EXPECT_THAT(test::AssetFailureOf(read), HasSubstr(expected));
}

}  // namespace
