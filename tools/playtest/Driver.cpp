#include "playtest/Driver.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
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

/// A command that cannot be run as written.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A command line split at white space, keeping where each word begins so that a last argument can run to the end.
class CommandLine {
public:
    explicit CommandLine(std::string_view line) : text(line.substr(0, line.find_last_not_of("\r\n") + 1)) {
        for (size_t at = 0;;) {
            at = text.find_first_not_of(kSpaces, at);
            if (at == std::string_view::npos) break;
            const size_t end = std::min(text.find_first_of(kSpaces, at), text.size());
            words.push_back(text.substr(at, end - at));
            at = end;
        }
    }

    size_t Count() const { return words.size(); }
    std::string_view operator[](size_t index) const { return words[index]; }
    /// The line from word `index` to its end as written, inner and trailing spaces and all, but for a line break;
    /// empty when there is no such word.
    std::string_view From(size_t index) const {
        return index < words.size() ? text.substr(size_t(words[index].data() - text.data())) : std::string_view();
    }

private:
    static constexpr std::string_view kSpaces = " \t\r\n";

    std::string_view text;
    std::vector<std::string_view> words;
};

template <class Number>
Number ParseNumber(std::string_view word, std::string_view what) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        throw CommandError(fmt::format("{} must be a number, not \"{}\"", what, word));
    }
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) throw CommandError(fmt::format("{} must be finite, not \"{}\"", what, word));
    }
    return value;
}

/// The value that `choices` pairs with `word`.
template <class Value, size_t N>
Value ParseChoice(std::string_view word, const std::array<std::pair<std::string_view, Value>, N>& choices,
                  std::string_view what) {
    for (const auto& [name, value] : choices) {
        if (word == name) return value;
    }
    std::string names;
    for (size_t i = 0; i < N; ++i)
        names += fmt::format("{}{}", i == 0 ? "" : i + 1 == N ? " or " : ", ", choices[i].first);
    throw CommandError(fmt::format("{} is {}, not \"{}\"", what, names, word));
}

constexpr std::array<std::pair<std::string_view, platform::TouchPhase>, 4> kTouchPhases{{
    {"down", platform::TouchPhase::Began},
    {"move", platform::TouchPhase::Moved},
    {"up", platform::TouchPhase::Ended},
    {"cancel", platform::TouchPhase::Canceled},
}};
constexpr std::array<std::pair<std::string_view, bool>, 2> kKeyStates{{{"down", true}, {"up", false}}};
constexpr std::array<std::pair<std::string_view, bool>, 2> kNetworkStates{{{"on", true}, {"off", false}}};
constexpr std::array<std::pair<std::string_view, AdFill>, 3> kAdFills{{
    {"video", AdFill::Video},
    {"interstitial", AdFill::Interstitial},
    {"none", AdFill::None},
}};
constexpr std::array<std::pair<std::string_view, bool>, 2> kBotStates{{{"on", true}, {"off", false}}};
constexpr std::array<std::pair<std::string_view, bool>, 2> kAppStates{{{"foreground", true}, {"background", false}}};

/// The finger that `press` taps with, clear of those that a script is likely to use.
constexpr int kPressFinger = 99;
/// A tap's frames: down, up, and one for what the press sets off.
constexpr int kPressFrames = 3;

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
    std::vector<ShownControl> controls;
    for (const platform::WidgetInfo& widget : platform::WidgetSystem::List()) {
        const platform::GameObject& object = *widget.object;
        if (!object.Get<platform::Button>() && !object.Get<platform::Text>()) continue;
        controls.push_back(
            {content::WidgetNames::NameOf(object), widget.topLeft, widget.size, widget.text, widget.isPressable});
    }
    return controls;
}

/// One command of the protocol: its word, how it is written, how many words it takes, and what it does, filling in
/// its answer.
struct Command {
    std::string_view name;
    std::string_view usage;
    size_t minWords;
    size_t maxWords;
    void (*run)(Driver& driver, const CommandLine& line, ordered_json& answer);
};

constexpr size_t kToLineEnd = std::numeric_limits<size_t>::max();

const std::array<Command, 17> kCommands{{
    {"quit", "quit", 1, 1, [](Driver& driver, const CommandLine&, ordered_json&) { driver.Quit(); }},
    {"step", "step FRAMES", 2, 2,
     [](Driver& driver, const CommandLine& line, ordered_json& answer) {
         const int frames = ParseNumber<int>(line[1], "FRAMES");
         if (frames < 0) throw CommandError("FRAMES cannot be negative");
         driver.Step(frames);
         answer["frame"] = driver.Frame();
     }},
    {"state", "state", 1, 1,
     [](Driver& driver, const CommandLine&, ordered_json& answer) { answer.update(driver.State()); }},
    {"counts", "counts", 1, 1,
     [](Driver& driver, const CommandLine&, ordered_json& answer) { answer.update(driver.Counts()); }},
    {"touch", "touch ID down|move|up|cancel X Y", 5, 5,
     [](Driver& driver, const CommandLine& line, ordered_json&) {
         driver.Touch(ParseNumber<int>(line[1], "ID"), ParseChoice(line[2], kTouchPhases, "a touch"),
                      {ParseNumber<float>(line[3], "X"), ParseNumber<float>(line[4], "Y")});
     }},
    {"key", "key tab down|up", 3, 3,
     [](Driver& driver, const CommandLine& line, ordered_json&) {
         if (line[1] != "tab")
             throw CommandError(fmt::format("only the tab key reaches the game, not \"{}\"", line[1]));
         driver.Key(platform::Key::Tab, ParseChoice(line[2], kKeyStates, "a key"));
     }},
    {"clock", "clock SECONDS", 2, 2,
     [](Driver& driver, const CommandLine& line, ordered_json&) {
         driver.ShiftClock(ParseNumber<double>(line[1], "SECONDS"));
     }},
    {"pref", "pref KEY, or pref KEY int|real|text VALUE", 2, kToLineEnd,
     [](Driver& driver, const CommandLine& line, ordered_json& answer) {
         if (line.Count() == 2) {
             answer["value"] = driver.Preference(line[1]);
             return;
         }
         const std::string_view kind = line[2];
         if (kind == "text") {
             driver.SetPreference(line[1], std::string(line.From(3)));
             return;
         }
         if (kind != "int" && kind != "real")
             throw CommandError(fmt::format("a preference is int, real or text, not \"{}\"", kind));
         if (line.Count() != 4) throw CommandError(fmt::format("an {} VALUE is one word", kind));
         if (kind == "int")
             driver.SetPreference(line[1], ParseNumber<int>(line[3], "VALUE"));
         else
             driver.SetPreference(line[1], ParseNumber<double>(line[3], "VALUE"));
     }},
    {"calls", "calls", 1, 1,
     [](Driver& driver, const CommandLine&, ordered_json& answer) { answer["calls"] = driver.TakeCalls(); }},
    {"network", "network on|off", 2, 2,
     [](Driver& driver, const CommandLine& line, ordered_json&) {
         driver.SetNetwork(ParseChoice(line[1], kNetworkStates, "the network"));
     }},
    {"ads", "ads video|interstitial|none", 2, 2,
     [](Driver& driver, const CommandLine& line, ordered_json&) {
         driver.SetAdFill(ParseChoice(line[1], kAdFills, "the best ad"));
     }},
    {"app", "app background|foreground", 2, 2,
     [](Driver& driver, const CommandLine& line, ordered_json&) {
         driver.SetInForeground(ParseChoice(line[1], kAppStates, "the app"));
     }},
    {"bot", "bot on|off", 2, 2,
     [](Driver& driver, const CommandLine& line, ordered_json&) {
         driver.SetBot(ParseChoice(line[1], kBotStates, "the bot"));
     }},
    {"widgets", "widgets", 1, 1,
     [](Driver& driver, const CommandLine&, ordered_json& answer) { answer["widgets"] = driver.Widgets(); }},
    {"press", "press NAME", 2, 2,
     [](Driver& driver, const CommandLine& line, ordered_json& answer) {
         driver.Press(line[1]);
         answer["frame"] = driver.Frame();
     }},
    {"shot", "shot FILE", 2, kToLineEnd,
     [](Driver& driver, const CommandLine& line, ordered_json&) { driver.Shot(std::filesystem::path(line.From(1))); }},
    {"gallery", "gallery PATH", 2, kToLineEnd,
     [](Driver& driver, const CommandLine& line, ordered_json&) {
         driver.SetGalleryAnswer(std::filesystem::path(line.From(1)));
     }},
}};

const Command& Find(std::string_view name) {
    for (const Command& command : kCommands) {
        if (command.name == name) return command;
    }
    throw CommandError(fmt::format("no command \"{}\"", name));
}

}  // namespace

Driver::Driver(DriverOptions options) : options(std::move(options)) {
    app = std::make_unique<platform::Application>(platform::AppOptions{
        .dataFolder = this->options.dataFolder, .seed = this->options.seed, .screenSize = this->options.screenSize});
    if (this->options.drawsPicture) {
        // The picture is only ever read back, never shown.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        graphics = std::make_unique<platform::Graphics>(platform::GraphicsOptions{.size = this->options.screenSize});
    }
    platform::SceneManager& scenes = platform::Scenes();
    if (this->options.buildList) {
        this->options.buildList(scenes);
    } else {
        content::BuildGame(scenes);
    }
    if (!this->options.promoHost.empty()) game::ServiceSettings::Get().promoHost = this->options.promoHost;
    // Finishes at the start of the first frame, so the game starts at the first step.
    scenes.Load(content::kSplashScene, platform::LoadMode::Single);
}

Driver::~Driver() {
    Quit();
}

platform::Application& Driver::App() const {
    if (!app) throw CommandError("the game has ended");
    return *app;
}

ordered_json Driver::Execute(std::string_view text) {
    try {
        const CommandLine line(text);
        if (line.Count() == 0) throw CommandError("an empty command");
        const Command& command = Find(line[0]);
        if (line.Count() < command.minWords || line.Count() > command.maxWords)
            throw CommandError(fmt::format("usage: {}", command.usage));
        if (command.name != "quit") App();
        ordered_json answer{{"ok", true}};
        command.run(*this, line, answer);
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Driver::Step(int frames) {
    platform::Application& running = App();
    for (int i = 0; i < frames; ++i) {
        if (bot) bot->Act();
        const auto start = std::chrono::steady_clock::now();
        running.RunFrame(kFrameSeconds);
        lastFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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
    if (!(statm >> totalPages >> residentPages)) return 0.0;
    return std::round(double(residentPages) * double(sysconf(_SC_PAGESIZE)) / kBytesPerMib * 10.0) / 10.0;
}

/// The objects in the tree under `node`, not counting it.
size_t ObjectsBelow(const platform::GameObject& node) {
    size_t count = 0;
    for (size_t i = 0; i < node.ChildCount(); ++i) count += 1 + ObjectsBelow(node.Child(i));
    return count;
}

/// Each body of the loaded level's cast, in cast order.
ordered_json CastState(const game::LevelManager& level) {
    ordered_json cast = ordered_json::array();
    for (const platform::Ref<game::Character>& body : level.Characters()) {
        game::Character* character = body.Get();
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
        if (buildIndex >= 0) buildIndices.push_back(buildIndex);
    }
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
        state["level"] = ordered_json::parse(nlohmann::json(data->GetDataLevel()).dump());
    }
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
        if (scenes.LoadedAt(i).BuildIndex() >= content::kFirstLevelScene) return scenes.LoadedAt(i).Name();
    }
    return {};
}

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

void Driver::ShiftClock(double seconds) {
    App();
    platform::Calendar::Shift(std::chrono::duration<double>(seconds));
}

ordered_json Driver::Preference(std::string_view key) const {
    App();
    using platform::Preferences;
    if (!Preferences::HasKey(key)) return nullptr;
    // A value of another kind answers the fallback, so two fallbacks that agree tell the kind.
    if (const int value = Preferences::Int(key, 0); value == Preferences::Int(key, 1)) return value;
    if (const double value = Preferences::Real(key, 0.0); value == Preferences::Real(key, 1.0)) return value;
    return Preferences::Text(key);
}

void Driver::SetPreference(std::string_view key, const ordered_json& value) {
    App();
    using platform::Preferences;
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
    ads.SetFill(platform::AdKind::Rewarded, fill >= AdFill::Video);
    for (platform::AdKind kind : {platform::AdKind::Interstitial, platform::AdKind::Banner, platform::AdKind::AppOpen})
        ads.SetFill(kind, fill >= AdFill::Interstitial);
}

void Driver::SetInForeground(bool inForeground) {
    platform::Application& running = App();
    // A device lifts every finger and key from an application that leaves the screen.
    if (!inForeground) platform::InputFeed::CancelAll();
    running.SetInForeground(inForeground);
}

void Driver::SetGalleryAnswer(const std::filesystem::path& file) {
    App();
    platform::LocalGallery::Local().SetNextAnswer(
        {.permission = platform::GalleryPermission::Granted, .file = std::filesystem::absolute(file)});
}

ordered_json Driver::Widgets() const {
    App();
    ordered_json widgets = ordered_json::array();
    for (const ShownControl& control : ShownControls()) {
        widgets.push_back({{"name", control.name},
                           {"rect",
                            {{"x", control.topLeft.x},
                             {"y", control.topLeft.y},
                             {"width", control.size.x},
                             {"height", control.size.y}}},
                           {"text", control.text},
                           {"pressable", control.isPressable}});
    }
    return widgets;
}

void Driver::Press(std::string_view name) {
    App();
    const std::vector<ShownControl> controls = ShownControls();
    const auto found = std::find_if(controls.rbegin(), controls.rend(),
                                    [&](const ShownControl& control) { return control.name == name; });
    if (found == controls.rend()) throw CommandError(fmt::format("no widget \"{}\" is shown", name));
    if (!found->isPressable) throw CommandError(fmt::format("\"{}\" is not pressable", name));
    const platform::Vec2 center = found->topLeft + found->size / 2.f;
    Touch(kPressFinger, platform::TouchPhase::Began, center);
    Step(1);
    Touch(kPressFinger, platform::TouchPhase::Ended, center);
    Step(kPressFrames - 1);
}

void Driver::Shot(const std::filesystem::path& file) const {
    App();
    if (!graphics) throw CommandError("nothing is drawn without --picture");
    if (frame == 0) throw CommandError("no frame has been drawn yet");
    platform::SavePng(graphics->ReadFrame(), file);
}

void Driver::SetBot(bool isOn) {
    App();
    if (isOn && !bot) bot = std::make_unique<Bot>(*this);
    if (!isOn) bot.reset();
}

void Driver::Quit() {
    // The bot lifts its fingers while the game still runs.
    bot.reset();
    // The device goes first, as it came after the application.
    graphics.reset();
    app.reset();
}

}  // namespace playtest
