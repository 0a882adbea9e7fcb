/*
 * Runs the game inside this process, one fixed-length frame at a time, and gives a script the
 * means that a player and a device have of acting on it. Time passes only in `Step`; the input,
 * clock, network, ad and gallery calls go straight to the platform's shared objects and run no
 * frame of their own, while `Tap` and `Press` combine touches with steps. The readers, such as
 * `State` and `Widgets`, build new JSON from the live game at each call. Calls that need a running
 * game go through `App()` first, which throws once `Quit` has dropped the application.
 */
#include "playtest/Driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "characters/Character.h"
#include "characters/Health.h"
#include "content/Game.h"
#include "content/screens/WidgetNames.h"
#include "core/data/DataLevel.h"
#include "core/data/PlayerDataManager.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/level/EnumUti.h"
#include "core/level/LevelManager.h"
#include "core/shared/PrefabStorage.h"
#include "platform/media/Picture.h"
#include "platform/outside/CallLog.h"
#include "platform/outside/LocalGallery.h"
#include "platform/outside/LocalMediation.h"
#include "platform/outside/Reachability.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Application.h"
#include "platform/scene/Event.h"
#include "platform/scene/Log.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/storage/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/WidgetSystem.h"
#include "playtest/Bot.h"
#include "services/settings/ServiceSettings.h"

namespace playtest {

using nlohmann::ordered_json;

namespace {

/// The finger that `press` taps with, clear of those that a script is likely to use.
constexpr int kPressFinger = 99;
/// A tap's frames: down, up, and one for what the tap sets off.
constexpr int kTapFrames = 3;

/// A button or a label as the player sees it.
struct ShownControl {
    std::string name;
    platform::Vec2 topLeft;  ///< Pixels from the top left of the screen.
    platform::Vec2 size;     ///< Pixels.
    std::string text;
    bool isPressable = false;
};

/// Every shown button and label, in drawing order.
std::vector<ShownControl> ShownControls() {
    // Keeps the order of `WidgetSystem::List()`, since `Topmost` relies on later entries being
    // drawn over earlier ones. Widgets with neither a button nor a text are left out.
    std::vector<ShownControl> controls;
    for (const platform::WidgetInfo& widget : platform::WidgetSystem::List()) {
        const platform::GameObject& object = *widget.object;
        if (!object.Get<platform::Button>() && !object.Get<platform::Text>()) continue;
        controls.push_back(
            {content::WidgetNames::NameOf(object), widget.topLeft, widget.size, widget.text, widget.isPressable});
    }
    return controls;
}

/// The topmost of `controls` named `name`, the one that a tap reaches; null when none is.
const ShownControl* Topmost(const std::vector<ShownControl>& controls, std::string_view name) {
    // Searches from the back, so of several controls with the same name the last drawn wins. The
    // result points into `controls`, so the caller must keep that vector alive while using it.
    const auto found = std::find_if(controls.rbegin(), controls.rend(),
                                    [&](const ShownControl& control) { return control.name == name; });
    return found == controls.rend() ? nullptr : &*found;
}

/// A control as `Driver::Widgets` lists it.
ordered_json WidgetEntry(const ShownControl& control) {
    return {
        {"name", control.name},
        {"rect",
         {{"x", control.topLeft.x}, {"y", control.topLeft.y}, {"width", control.size.x}, {"height", control.size.y}}},
        {"text", control.text},
        {"pressable", control.isPressable}};
}

/// The topmost shown control named `name`. Throws when none is shown.
const ShownControl& Shown(const std::vector<ShownControl>& controls, std::string_view name) {
    // The reference returned is to an element of `controls`. Callers therefore hold the list in a
    // local instead of passing a temporary.
    const ShownControl* control = Topmost(controls, name);
    if (!control) throw std::runtime_error(fmt::format("no widget \"{}\" is shown", name));
    return *control;
}

// A control at (100, 40) with size (60, 20) has its middle at (130, 50), still counted from the
// top left.
platform::Vec2 Middle(const ShownControl& control) {
    return control.topLeft + control.size / 2.f;
}

}  // namespace

Driver::Driver(DriverOptions options) : options(std::move(options)) {
    // `this->` is needed throughout this body: plain `options` names the parameter, which has
    // already been moved from.
    app = std::make_unique<platform::Application>(platform::AppOptions{
        .dataFolder = this->options.dataFolder, .seed = this->options.seed, .screenSize = this->options.screenSize});
    if (this->options.drawsPicture) {
        // The picture is only ever read back, never shown.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // SDL picks its video driver when its video starts, so the variable has to be set before
        // the device is made. The last argument of `setenv` makes it replace a value that the
        // environment already holds.
        graphics = std::make_unique<platform::Graphics>(platform::GraphicsOptions{.size = this->options.screenSize});
    }
    platform::SceneManager& scenes = platform::Scenes();
    // The build list has to be filled before the load below asks for a scene from it. A custom
    // list is entered at `kSplashScene` too.
    if (this->options.buildList) {
        this->options.buildList(scenes);
    } else {
        content::BuildGame(scenes);
    }
    if (!this->options.promoHost.empty()) game::ServiceSettings::Get().promoHost = this->options.promoHost;
    // Finishes at the start of the first frame, so the game starts at the first step.
    scenes.Load(content::kSplashScene, platform::LoadMode::Single);
}

// Harmless after an explicit `Quit`, as resetting an empty pointer does nothing.
Driver::~Driver() {
    Quit();
}

// Doubles as the guard of the other methods, which call it and ignore the result just to throw
// after `Quit`.
platform::Application& Driver::App() const {
    if (!app) throw std::runtime_error("the game has ended");
    return *app;
}

// A count of zero or less runs nothing, but still throws when the game has ended.
void Driver::Step(int frames) {
    platform::Application& running = App();
    for (int i = 0; i < frames; ++i) {
        if (bot) bot->Act();
        const auto start = std::chrono::steady_clock::now();
        // The game is handed the constant frame time, not the measured one, so 600 frames are 10
        // seconds to it however fast the machine runs them. The measurement around the call is
        // only for `LastFrameSeconds`.
        running.RunFrame(kFrameSeconds);
        lastFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Counted after the frame has run, so a frame that throws is not included.
        ++frame;
    }
}

namespace {

/// The memory that the process holds now, in MiB; 0 where the system does not tell.
double ResidentMegabytes() {
    constexpr double kBytesPerMib = 1024.0 * 1024.0;
    std::ifstream statm("/proc/self/statm");
    size_t totalPages = 0;
    size_t residentPages = 0;
    // A file that could not be opened fails this read as well, so one test covers a system without
    // `/proc`.
    if (!(statm >> totalPages >> residentPages)) return 0.0;
    // The file counts in pages, hence the page size. 25600 pages of 4096 bytes give 100.0;
    // multiplying by 10, rounding and dividing again keeps one decimal.
    return std::round(double(residentPages) * double(sysconf(_SC_PAGESIZE)) / kBytesPerMib * 10.0) / 10.0;
}

/// The objects in the tree under `node`, not counting it.
size_t ObjectsBelow(const platform::GameObject& node) {
    size_t count = 0;
    // Each child adds itself and its own subtree: a node with two children, one of which has
    // three, counts 2 + 3 = 5.
    for (size_t i = 0; i < node.ChildCount(); ++i) count += 1 + ObjectsBelow(node.Child(i));
    return count;
}

/// Each body of the loaded level's cast, in cast order.
ordered_json CastState(const game::LevelManager& level) {
    ordered_json cast = ordered_json::array();
    for (const platform::Ref<game::Character>& body : level.Characters()) {
        game::Character* character = body.Get();
        // A reference whose character is gone is skipped, so the array can be shorter than the
        // level's list.
        if (!character) continue;
        const platform::Vec3 position = character->Node().Position();
        cast.push_back({{"role", game::ToString(character->GetRole())},
                        {"human", game::EnumUti::IsHuman(character->GetRole())},
                        {"player", character->IsPlayer()},
                        {"alive", character->IsAlive()},
                        {"health", character->GetHealth().CurrentHealth()},
                        {"position", {position.x, position.y, position.z}}});
    }
    return cast;
}

}  // namespace

ordered_json Driver::State() const {
    App();
    platform::SceneManager& scenes = platform::Scenes();
    ordered_json buildIndices = ordered_json::array();
    for (size_t i = 0; i < scenes.LoadedCount(); ++i) {
        const int buildIndex = scenes.LoadedAt(i).BuildIndex();
        // Scenes with a negative build index are left out, so this list can be shorter than the
        // count of loaded scenes.
        if (buildIndex >= 0) buildIndices.push_back(buildIndex);
    }
    // Every key is put in place here, null until its manager is found below. This fixes the order
    // of the keys in the answer and lets readers such as `Invariants::Broken` index a const state,
    // where asking for an absent key is not allowed.
    ordered_json state = {{"frame", frame},
                          {"scenes", buildIndices},
                          {"gameState", nullptr},
                          {"loading", nullptr},
                          {"timeScale", platform::Time::Scale()},
                          {"result", nullptr},
                          {"level", nullptr},
                          {"gold", nullptr},
                          {"keys", nullptr},
                          {"clock", nullptr},
                          {"humans", nullptr},
                          {"killers", nullptr},
                          {"characters", nullptr},
                          {"objects", platform::GameObject::Count()},
                          {"errors", platform::Log::ExceptionCount()}};
    if (game::GameManager* root = game::GameManager::Instance()) {
        state["gameState"] = game::ToString(root->GameStateController().CurrentGameState);
        state["loading"] = root->IsLevelLoading();
    }
    if (game::PlayerDataManager* data = game::PlayerDataManager::Instance()) {
        state["gold"] = data->GetGold();
        state["keys"] = data->GetKey();
        // The trip through text turns a plain `json` into an `ordered_json`. The record's keys
        // come out sorted, as the plain kind stores them.
        state["level"] = ordered_json::parse(nlohmann::json(data->GetDataLevel()).dump());
    }
    // With no level manager, the result, clock, counts and cast all stay null, which tells "no
    // level" apart from a level with an empty cast.
    if (game::LevelManager* level = game::LevelManager::Instance()) {
        state["result"] = game::ToString(level->Result());
        state["clock"] = level->GameTime();
        state["humans"] = level->HumanCount();
        state["killers"] = level->ZombieCount();
        state["characters"] = CastState(*level);
    }
    return state;
}

ordered_json Driver::Counts() const {
    App();
    const game::PrefabStorage* storage = game::PrefabStorage::Instance();
    return {{"objects", platform::GameObject::Count()},
            {"pooled", storage ? ObjectsBelow(storage->Node()) : 0},
            {"tweens", platform::tween::LiveCount()},
            {"routines", platform::timers::LiveCount()},
            {"listeners", platform::EventBase::ListenerCount()},
            {"memoryMb", ResidentMegabytes()}};
}

std::string Driver::LevelSceneName() const {
    App();
    platform::SceneManager& scenes = platform::Scenes();
    for (size_t i = 0; i < scenes.LoadedCount(); ++i) {
        // Levels take the build indices from `kFirstLevelScene` up. Should two be loaded, the
        // first in the scene manager's order answers.
        if (scenes.LoadedAt(i).BuildIndex() >= content::kFirstLevelScene) return scenes.LoadedAt(i).Name();
    }
    return {};
}

// Flips y: on a screen 720 high, a touch 100 from the top is reported at 620 from the bottom. x
// stays as it is.
void Driver::Touch(int fingerId, platform::TouchPhase phase, const platform::Vec2& position) {
    App();
    // The platform counts pixels from the bottom left.
    platform::InputFeed::ReportTouch(fingerId, phase,
                                     {position.x, float(platform::Input::ScreenSize().y) - position.y});
}

void Driver::Key(platform::Key key, bool isDown) {
    App();
    platform::InputFeed::ReportKey(key, isDown);
}

// Negative seconds move the calendar back. The frame time that `Step` hands out is not affected.
void Driver::ShiftClock(double seconds) {
    App();
    platform::Calendar::Shift(std::chrono::duration<double>(seconds));
}

ordered_json Driver::Preference(std::string_view key) const {
    App();
    using platform::Preferences;
    // Asked first, because an absent key would only answer the fallbacks below and end up as a
    // text.
    if (!Preferences::HasKey(key)) return nullptr;
    // A value of another kind answers the fallback, so two fallbacks that agree tell the kind.
    if (const int value = Preferences::Int(key, 0); value == Preferences::Int(key, 1)) return value;
    // A stored int 7 answered 7 to both fallbacks above and has returned. A stored text answers 0
    // and 1 there, then 0.0 and 1.0 here, and so falls through to the last line.
    if (const double value = Preferences::Real(key, 0.0); value == Preferences::Real(key, 1.0)) return value;
    return Preferences::Text(key);
}

void Driver::SetPreference(std::string_view key, const ordered_json& value) {
    App();
    using platform::Preferences;
    // The kind of the JSON number decides the kind stored: 1 goes in as an int, 1.0 as a real. A
    // boolean, null, array or object throws with nothing written.
    if (value.is_number_integer())
        Preferences::SetInt(key, value.get<int>());
    else if (value.is_number_float())
        Preferences::SetReal(key, value.get<double>());
    else if (value.is_string())
        Preferences::SetText(key, value.get<std::string>());
    else
        throw std::invalid_argument("a preference is an int, a real or a text");
}

ordered_json Driver::TakeCalls() {
    App();
    ordered_json calls = ordered_json::array();
    for (const platform::OutsideCall& call : platform::CallLog::TakeSinceLast()) {
        // `args` arrives as JSON text and is parsed, so that it nests as a value and not as an
        // escaped string.
        calls.push_back({{"service", call.service}, {"name", call.name}, {"args", ordered_json::parse(call.args)}});
    }
    return calls;
}

void Driver::SetNetwork(bool isOnline) {
    App();
    platform::LocalReachability::Local().SetReach(isOnline ? platform::Reach::ByLocalNetwork : platform::Reach::None);
}

void Driver::SetAdFill(AdFill fill) {
    App();
    platform::LocalMediation& ads = platform::LocalMediation::Local();
    // Relies on the order of `AdFill`. With `Interstitial`, 1 >= 2 fails for rewarded videos while
    // 1 >= 1 holds for the other three kinds; `None` turns off all four.
    ads.SetFill(platform::AdKind::Rewarded, fill >= AdFill::Video);
    for (platform::AdKind kind : {platform::AdKind::Interstitial, platform::AdKind::Banner, platform::AdKind::AppOpen})
        ads.SetFill(kind, fill >= AdFill::Interstitial);
}

void Driver::SetInForeground(bool inForeground) {
    platform::Application& running = App();
    // A device lifts every finger and key from an application that leaves the screen.
    if (!inForeground) platform::InputFeed::CancelAll();
    // Comes after the cancel, so the game does not leave the screen with a finger still held down.
    running.SetInForeground(inForeground);
}

void Driver::SetGalleryAnswer(const std::filesystem::path& file) {
    App();
    // A relative path is resolved against the working directory of this moment, so a later change
    // of directory does not alter the answer.
    platform::LocalGallery::Local().SetNextAnswer(
        {.permission = platform::GalleryPermission::Granted, .file = std::filesystem::absolute(file)});
}

ordered_json Driver::Widgets() const {
    App();
    ordered_json widgets = ordered_json::array();
    for (const ShownControl& control : ShownControls()) widgets.push_back(WidgetEntry(control));
    return widgets;
}

// The counterpart of `Middle` for callers that hold a JSON listing. `at` throws when the rectangle
// or one of its numbers is missing.
platform::Vec2 Driver::CentreOf(const ordered_json& widget) {
    const ordered_json& rect = widget.at("rect");
    return {rect.at("x").get<float>() + rect.at("width").get<float>() / 2.f,
            rect.at("y").get<float>() + rect.at("height").get<float>() / 2.f};
}

std::optional<ordered_json> Driver::Widget(std::string_view name) const {
    App();
    const std::vector<ShownControl> controls = ShownControls();
    const ShownControl* control = Topmost(controls, name);
    if (!control) return std::nullopt;
    return WidgetEntry(*control);
}

void Driver::Tap(std::string_view name, int finger) {
    App();
    const std::vector<ShownControl> controls = ShownControls();
    // The position is worked out once, before any frame runs, so the finger lifts where it went
    // down even if the widget moves or disappears in between.
    TapAt(Middle(Shown(controls, name)), finger);
}

void Driver::Press(std::string_view name) {
    App();
    const std::vector<ShownControl> controls = ShownControls();
    const ShownControl& control = Shown(controls, name);
    // Checked before the first touch, so a refused press leaves the game and the frame count as
    // they were.
    if (!control.isPressable) throw std::runtime_error(fmt::format("\"{}\" is not pressable", name));
    TapAt(Middle(control), kPressFinger);
}

void Driver::TapAt(const platform::Vec2& position, int finger) {
    // Down and up are reported before different frames, so that the game gets a frame with the
    // finger down. Of the 3 frames, 1 follows the down and 3 - 1 = 2 follow the up. They go
    // through `Step`, so a bot that is on acts in them too.
    Touch(finger, platform::TouchPhase::Began, position);
    Step(1);
    Touch(finger, platform::TouchPhase::Ended, position);
    Step(kTapFrames - 1);
}

void Driver::Shot(const std::filesystem::path& file) const {
    App();
    if (!graphics) throw std::runtime_error("nothing is drawn without --picture");
    // Before the first step the device exists but holds no picture to read back.
    if (frame == 0) throw std::runtime_error("no frame has been drawn yet");
    platform::SavePng(graphics->ReadFrame(), file);
}

void Driver::SetBot(bool isOn) {
    App();
    // Turning on a bot that is already on keeps the same one, with whatever it has under way.
    if (isOn && !bot) bot = std::make_unique<Bot>(*this);
    if (!isOn) bot.reset();
}

void Driver::Quit() {
    // The bot lifts its fingers while the game still runs.
    bot.reset();
    // The device goes first, as it came after the application.
    graphics.reset();
    // From here on `HasQuit` is true and `App()` throws, while the frame count, the last frame's
    // time and the options can still be read.
    app.reset();
}

}  // namespace playtest
