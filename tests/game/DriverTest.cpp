/*
 * Checks the playtest driver against the platform layer beneath it: commands go in as text or
 * direct calls, and the effect is read from the platform's own singletons, from components placed
 * in the scene or from the JSON answer. Most tests first step one frame, then build their objects
 * in the running scene, and step again so that a frame sees them. The helpers lay out widgets in
 * canvas units counted from the bottom left, while commands and widget answers count from the top
 * left. The picture test stands outside the fixture because it needs a driver that draws.
 */
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/screens/WidgetNames.h"
#include "platform/input/Input.h"
#include "platform/media/Picture.h"
#include "platform/outside/CallLog.h"
#include "platform/outside/Gallery.h"
#include "platform/outside/Mediation.h"
#include "platform/outside/Reachability.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/SpriteImage.h"
#include "platform/widgets/Text.h"
#include "playtest/CommandProtocol.h"
#include "playtest/Driver.h"
#include "support/TempFolder.h"

namespace test {
namespace {

using nlohmann::ordered_json;

/// A build list of one empty scene, so that the driver's own workings are seen without the game's.
void EmptyGame(platform::SceneManager& scenes) {
    scenes.AddToBuild("Empty", [](platform::Scene&) {});
}

/// Notes the touches that the game sees.
class TouchWitness : public platform::Component {
public:
    // One entry for each touch in each frame, so a finger held for two frames is noted twice.
    std::vector<platform::Touch> seen;

private:
    void Update() override {
        for (const auto& touch : platform::Input::Touches()) seen.push_back(touch);
    }
};

/// A screen canvas of one unit to the pixel on a screen of `size`.
platform::GameObject& MakeCanvas(const platform::Vec2& size) {
    // The unit matches a pixel only while `size` equals the driver's screenSize, 800 by 600 in the
    // fixture and 64 by 48 in the picture test.
    platform::GameObject& object = platform::GameObject::Create("Canvas");
    object.Add<platform::Canvas>().referenceSize = size;
    return object;
}

/// A widget that covers the share `min` to `max` of its parent.
platform::GameObject& MakeStretched(platform::GameObject& parent, const std::string& name, const platform::Vec2& min,
                                    const platform::Vec2& max) {
    // With no size delta the anchors alone set the edges: {0, 0} to {0.5, 1} on a canvas of 64 by
    // 48 is its left 32 by 48.
    auto& rect = parent.CreateChild(name).Add<platform::RectTransform>();
    rect.SetAnchors(min, max);
    rect.SetSizeDelta({0.f, 0.f});
    return rect.Node();
}

/// A widget of `size` whose centre is `center` canvas units from its parent's bottom left.
platform::GameObject& MakeRect(platform::GameObject& parent, const std::string& name, const platform::Vec2& center,
                               const platform::Vec2& size) {
    // Both anchors sit in the parent's bottom left corner, so the position is a plain offset from
    // there. A centre of {200, 500} with a size of {200, 100} on a screen 600 high is listed with
    // x = 200 - 100 = 100 and y = 600 - 500 - 50 = 50.
    auto& rect = parent.CreateChild(name).Add<platform::RectTransform>();
    rect.SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(center);
    return rect.Node();
}

/// A button that counts its clicks.
platform::Button& MakeButton(platform::GameObject& parent, const std::string& name, const platform::Vec2& center,
                             int& clicks) {
    platform::GameObject& object = MakeRect(parent, name, center, {200.f, 100.f});
    object.Add<platform::SpriteImage>();
    auto& button = object.Add<platform::Button>();
    // The counter is held by reference and must outlive the clicks. Several buttons may share one
    // counter when a test only needs to know that none of them was clicked.
    button.onClick.Add(&button, [&clicks] { ++clicks; });
    return button;
}

/// A driver on a fresh data folder; the game must catch no exception.
class DriverTest : public ::testing::Test {
protected:
    ~DriverTest() override {
        if (driver && !driver->HasQuit()) {
            EXPECT_EQ(platform::Log::ExceptionCount(), 0);
        }
    }

    // Each line gets a new protocol object, so whatever lasts from one line to the next is held by
    // the driver or the platform.
    ordered_json Execute(std::string_view line) { return playtest::CommandProtocol(*driver).Execute(line); }

    /// Runs `line` and expects it to succeed.
    ordered_json Run(std::string_view line) {
        ordered_json answer = Execute(line);
        EXPECT_EQ(answer["ok"], true) << line << ": " << answer.dump();
        return answer;
    }

    TempFolder data;
    // Optional, so that a test can quit the run and emplace a second one on the same folder. It
    // stands after the folder and is therefore destroyed before it.
    std::optional<playtest::Driver> driver{
        std::in_place,
        playtest::DriverOptions{.dataFolder = data.Path(), .screenSize = {800, 600}, .buildList = EmptyGame}};
};

TEST_F(DriverTest, StoredPreferencesAreTheGamesOwnAndOutliveTheRun) {
    Run("pref GOLD int 250");
    Run("pref speed real 2");
    Run("pref face text my face.png");
    EXPECT_EQ(platform::Preferences::Int("GOLD"), 250);
    EXPECT_EQ(platform::Preferences::Real("speed"), 2.0);
    EXPECT_EQ(platform::Preferences::Int("speed", -1), -1) << "a real stays a real, even when it is whole";
    EXPECT_EQ(platform::Preferences::Text("face"), "my face.png");
    // The key held a real until now; writing an integer replaces its kind too, which the check
    // after the restart relies on.
    platform::Preferences::SetInt("speed", 7);
    EXPECT_EQ(Run("pref speed")["value"], 7) << "a key that the game gave another kind answers as that kind";

    Run("quit");
    // The second run reads the same folder, so the values below can only come from what the first
    // one stored.
    driver.emplace(playtest::DriverOptions{.dataFolder = data.Path(), .buildList = EmptyGame});
    EXPECT_EQ(Run("pref GOLD")["value"], 250);
    const ordered_json speed = Run("pref speed")["value"];
    // JSON numbers 7 and 7.0 compare equal, so the kind has to be asked for separately.
    EXPECT_TRUE(speed.is_number_integer()) << speed;
    EXPECT_EQ(Run("pref face")["value"], "my face.png");
}

TEST_F(DriverTest, TouchesArriveFromTheBottomLeftAndLeavingTheScreenLiftsThem) {
    // Tests the conversion of a touch, then a finger that is still down when the app leaves the
    // screen.
    Run("step 1");
    TouchWitness& witness = platform::GameObject::Create("witness").Add<TouchWitness>();
    bool isInForeground = true;
    platform::Application::Current().OnForegroundChanged.Add(&witness, [&](bool now) { isInForeground = now; });
    Run("touch 1 down 100 50");
    Run("step 1");
    ASSERT_EQ(witness.seen.size(), 1u);
    // The command counts y from the top and the game from the bottom: 600 - 50 = 550.
    EXPECT_EQ(witness.seen[0].position, platform::Vec2(100.f, 550.f));

    Run("app background");
    // The listener is told during the command itself, before another frame runs.
    EXPECT_FALSE(isInForeground);
    Run("step 1");
    ASSERT_EQ(witness.seen.size(), 2u);
    // No "up" was ever sent; going to the background ends the touch, and the next frame sees it as
    // canceled.
    EXPECT_EQ(witness.seen[1].phase, platform::TouchPhase::Canceled);
    Run("app foreground");
    EXPECT_TRUE(isInForeground);
    EXPECT_TRUE(platform::Application::Current().IsInForeground());
}

TEST_F(DriverTest, CallsAnswerWhatTheServicesWereAskedSinceTheLastTime) {
    Run("step 1");
    Run("network off");
    EXPECT_FALSE(platform::Reachability::Instance().IsReachable());
    platform::Mediation::Instance().Load(platform::AdKind::Interstitial, "between-levels");
    // The entries come from the game's side, one for asking IsReachable and one for Load. The
    // network command leaves no entry of its own.
    EXPECT_EQ(Run("calls")["calls"],
              ordered_json::parse(R"([{"service":"reachability","name":"Current","args":{"answer":0}},
                {"service":"ads","name":"Load","args":{"kind":"interstitial","unit":"between-levels"}}])"));
    // Reading the calls empties the list, so asking twice in a row gives nothing the second time.
    EXPECT_EQ(Run("calls")["calls"], ordered_json::array());

    Run("network on");
    EXPECT_TRUE(platform::Reachability::Instance().IsReachable());
    EXPECT_EQ(Run("calls")["calls"].size(), 1u);
}

TEST_F(DriverTest, AdsFillTheBestKindNamedAndThoseBelowIt) {
    using platform::AdKind;
    struct Case {
        const char* line;
        bool video;
        bool others;  ///< Interstitials, app-open ads and the banner.
    };
    Run("step 1");
    platform::Mediation& ads = platform::Mediation::Instance();
    std::vector<AdKind> loaded;
    ads.OnLoaded.Add(&platform::GameObject::Create("listener"), [&](AdKind kind) { loaded.push_back(kind); });
    // The rows run in order on one driver, from nothing to the best kind and down again, so the
    // last two also show that a lower setting takes back what a higher one allowed.
    for (const Case& c : {Case{"ads none", false, false}, Case{"ads video", true, true},
                          Case{"ads interstitial", false, true}, Case{"ads none", false, false}}) {
        Run(c.line);
        EXPECT_EQ(ads.IsReady(AdKind::Rewarded), c.video) << c.line;
        // Cleared before the loads, so that only answers to this row's three requests are counted.
        loaded.clear();
        for (AdKind kind : {AdKind::Interstitial, AdKind::AppOpen, AdKind::Banner}) ads.Load(kind);
        Run("step 1");
        EXPECT_EQ(loaded.size(), c.others ? 3u : 0u) << c.line;
        EXPECT_EQ(ads.IsBannerShown(), c.others) << c.line;
        // Otherwise the banner shown in the "ads interstitial" row could still be up when the
        // final "ads none" row expects none.
        ads.HideBanner();
    }
}

TEST_F(DriverTest, TheGalleryAnswersTheNamedFileInALaterFrame) {
    Run("step 1");
    // The file name holds a space, so the whole rest of the line has to be taken as the path.
    Run("gallery pictures/my face.png");
    std::optional<std::filesystem::path> picked;
    int answers = 0;
    EXPECT_EQ(platform::Gallery::Instance().PickImage("Choose a face", "image/*",
                                                      [&](const auto& file) {
                                                          picked = file;
                                                          ++answers;
                                                      }),
              platform::GalleryPermission::Granted);
    // The permission is returned at once, but the callback must not run inside PickImage.
    EXPECT_EQ(answers, 0);
    Run("step 2");
    ASSERT_EQ(answers, 1);
    ASSERT_TRUE(picked);
    // The command gave a relative path; the game receives it made absolute against the working
    // directory.
    EXPECT_EQ(*picked, std::filesystem::absolute("pictures/my face.png"));
}

// Builds a lobby with one button for each reason that a press may be refused, then checks the
// list, the refusals and the taps that get through.
TEST_F(DriverTest, WidgetsListTheShownButtonsAndLabelsAndPressTapsOnlyAPressableOne) {
    Run("step 1");
    platform::GameObject& lobby = MakeStretched(MakeCanvas({800.f, 600.f}), "Lobby", {0.f, 0.f}, {1.f, 1.f});
    // Names below this node start with the screen's name instead of the path of objects: Shop
    // becomes UiMainLobby/Shop, not Canvas/Lobby/Shop.
    content::WidgetNames::SetScreen(lobby, "UiMainLobby");
    int playClicks = 0, shopClicks = 0, lockedClicks = 0;
    platform::Button& play = MakeButton(lobby, "Play", {200.f, 500.f}, playClicks);
    // A recorded field replaces the object's own name for the button, but not for its children:
    // the label stays UiMainLobby/Play/Label.
    content::WidgetNames::SetField(play.Node(), "UiMainLobby", "btnPlay");
    auto& label = MakeStretched(play.Node(), "Label", {0.f, 0.f}, {1.f, 1.f}).Add<platform::Text>();
    label.SetText("PLAY");
    // The label covers the whole button; since it takes no touches itself, they reach the button
    // beneath.
    label.raycastTarget = false;
    MakeButton(lobby, "Shop", {600.f, 500.f}, shopClicks);
    // Created after Shop and centred on the same point, this larger image lies on top and makes
    // Shop unpressable.
    MakeRect(lobby, "Cover", {600.f, 500.f}, {300.f, 300.f}).Add<platform::SpriteImage>();
    MakeButton(lobby, "Locked", {200.f, 200.f}, lockedClicks).interactable = false;
    MakeRect(lobby, "Title", {400.f, 300.f}, {300.f, 50.f}).Add<platform::Text>().SetText("Welcome");
    // Side buttons slid out, the one wholly and the other past its middle, and one whose middle is still on screen.
    MakeButton(lobby, "Gone", {-200.f, 300.f}, lockedClicks);
    // It spans x 710 to 910, so 90 units are still on the 800 wide screen, but its middle at 810
    // is not, and that decides.
    MakeButton(lobby, "Past", {810.f, 300.f}, lockedClicks);
    MakeButton(lobby, "Edge", {790.f, 300.f}, lockedClicks);
    // A second widget of a name already shown, drawn over the first.
    MakeRect(lobby, "Title", {400.f, 320.f}, {300.f, 50.f}).Add<platform::Text>().SetText("Again");
    // A canvas of no recorded screen stands for its screen itself.
    platform::GameObject& hud = MakeCanvas({800.f, 600.f});
    hud.name = "Hud";
    MakeRect(MakeStretched(hud, "Top", {0.f, 0.f}, {1.f, 1.f}), "Score", {400.f, 20.f}, {100.f, 40.f})
        .Add<platform::Text>()
        .SetText("7");
    Run("step 1");

    // The rectangle is given by its top left corner: Title, centred at {400, 300} and 50 high, has
    // y = 600 - 300 - 25 = 275.
    const auto widget = [](const char* name, float x, float y, float width, float height, const char* text,
                           bool pressable) {
        return ordered_json{{"name", name},
                            {"rect", {{"x", x}, {"y", y}, {"width", width}, {"height", height}}},
                            {"text", text},
                            {"pressable", pressable}};
    };
    // The widgets stand in the order they were created, the second canvas last. A button carries
    // the text of its label, and Cover is missing because it is neither button nor label.
    EXPECT_EQ(Run("widgets")["widgets"], ordered_json::array({
                                             widget("UiMainLobby/btnPlay", 100, 50, 200, 100, "PLAY", true),
                                             widget("UiMainLobby/Play/Label", 100, 50, 200, 100, "PLAY", false),
                                             widget("UiMainLobby/Shop", 500, 50, 200, 100, "", false),
                                             widget("UiMainLobby/Locked", 100, 350, 200, 100, "", false),
                                             widget("UiMainLobby/Title", 250, 275, 300, 50, "Welcome", false),
                                             widget("UiMainLobby/Gone", -300, 250, 200, 100, "", false),
                                             widget("UiMainLobby/Past", 710, 250, 200, 100, "", false),
                                             widget("UiMainLobby/Edge", 690, 250, 200, 100, "", true),
                                             widget("UiMainLobby/Title", 250, 255, 300, 50, "Again", false),
                                             widget("Hud/Top/Score", 350, 560, 100, 40, "7", false),
                                         }));

    // Besides the covered, locked and off-screen buttons, this tries a label, an image, and the
    // play button under names that are not its own; only the recorded name finds it.
    for (const char* unpressable : {"press UiMainLobby/Shop", "press UiMainLobby/Locked", "press UiMainLobby/Gone",
                                    "press UiMainLobby/Past", "press UiMainLobby/Play/Label", "press UiMainLobby/Cover",
                                    "press UiMainLobby/Play", "press Lobby/btnPlay", "press Canvas/Lobby/Play"}) {
        EXPECT_EQ(Execute(unpressable)["ok"], false) << unpressable;
    }
    EXPECT_EQ(driver->Frame(), 2) << "a press that fails runs no frame";
    // A press runs three frames, from 2 to 5.
    EXPECT_EQ(Run("press UiMainLobby/btnPlay")["frame"], 5);
    EXPECT_EQ(playClicks, 1);
    EXPECT_EQ(shopClicks + lockedClicks, 0);
    EXPECT_TRUE(platform::Input::Touches().empty()) << "the finger is lifted";

    EXPECT_EQ(driver->Widget("UiMainLobby/Title").value_or(ordered_json())["text"], "Again") << "the topmost of a name";
    EXPECT_EQ(driver->Widget("UiMainLobby/Cover"), std::nullopt) << "an image is no widget";
    driver->Tap("UiMainLobby/Play/Label", 5);
    EXPECT_EQ(playClicks, 2) << "a tap on a label reaches the button under it";
    EXPECT_EQ(driver->Frame(), 8);
    // Called directly, the driver throws for an unknown name; through the protocol the same kind
    // of mistake comes back as an answer with ok false.
    EXPECT_THROW(driver->Tap("UiMainLobby/Nowhere", 5), std::runtime_error);
}

TEST(DriverPictureTest, AShotIsThePngOfTheDrawnFrame) {
    TempFolder data;
    playtest::Driver driver(
        {.dataFolder = data.Path(), .screenSize = {64, 48}, .drawsPicture = true, .buildList = EmptyGame});
    playtest::CommandProtocol protocol(driver);
    const auto file = data.Path() / "frame.png";
    // Drawing is switched on, yet there is no picture until a frame has run.
    EXPECT_EQ(protocol.Execute("shot " + file.string())["ok"], false) << "nothing is drawn before the first frame";
    driver.Step(1);
    platform::GameObject& canvas = MakeCanvas({64.f, 48.f});
    // Red covers x 0 to 31 of the 64 pixels, so the samples below at x = 10 and x = 54 fall on
    // either side of the edge.
    MakeStretched(canvas, "Left", {0.f, 0.f}, {0.5f, 1.f}).Add<platform::SpriteImage>().color = platform::colors::kRed;
    driver.Step(1);
    EXPECT_EQ(protocol.Execute("shot " + file.string()), ordered_json({{"ok", true}}));

    std::ifstream stream(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    // The eight bytes that open every PNG file; loading the file again then proves that the rest
    // can be decoded.
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
    const platform::Image picture = platform::LoadPicture(file);

    ASSERT_EQ(picture.width, 64);
    ASSERT_EQ(picture.height, 48);
    EXPECT_EQ(picture.Pixel(10, 24), platform::colors::kRed);
    EXPECT_NE(picture.Pixel(54, 24), platform::colors::kRed);
    // This test does not use the fixture, so it makes the check for caught exceptions itself.
    EXPECT_EQ(platform::Log::ExceptionCount(), 0);
}

}  // namespace
}  // namespace test
