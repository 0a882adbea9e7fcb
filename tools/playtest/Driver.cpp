#include "playtest/Driver.h"

#include <charconv>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/Game.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"

namespace playtest {

using nlohmann::ordered_json;

namespace {

/// A command that cannot be run as written.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<std::string> Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

template <class Number>
Number ParseNumber(const std::string& word, std::string_view what) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size()) {
        throw CommandError(fmt::format("{} must be a number, not \"{}\"", what, word));
    }
    return value;
}

void ExpectWords(const std::vector<std::string>& words, size_t count, std::string_view usage) {
    if (words.size() != count) throw CommandError(fmt::format("usage: {}", usage));
}

platform::TouchPhase ParsePhase(const std::string& word) {
    if (word == "down") return platform::TouchPhase::Began;
    if (word == "move") return platform::TouchPhase::Moved;
    if (word == "up") return platform::TouchPhase::Ended;
    if (word == "cancel") return platform::TouchPhase::Canceled;
    throw CommandError(fmt::format("a touch is down, move, up or cancel, not \"{}\"", word));
}

bool ParseKeyState(const std::string& word) {
    if (word == "down") return true;
    if (word == "up") return false;
    throw CommandError(fmt::format("a key is down or up, not \"{}\"", word));
}

}  // namespace

Driver::Driver(DriverOptions options) : options(std::move(options)) {
    app = std::make_unique<platform::Application>(platform::AppOptions{
        .dataFolder = this->options.dataFolder, .seed = this->options.seed, .screenSize = this->options.screenSize});
    platform::SceneManager& scenes = platform::Scenes();
    content::BuildGame(scenes);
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

ordered_json Driver::Execute(std::string_view line) {
    try {
        const std::vector<std::string> words = Words(line);
        if (words.empty()) throw CommandError("an empty command");
        const std::string& command = words[0];
        ordered_json answer{{"ok", true}};
        if (command == "quit") {
            ExpectWords(words, 1, "quit");
            Quit();
            return answer;
        }
        App();
        if (command == "step") {
            ExpectWords(words, 2, "step FRAMES");
            const int frames = ParseNumber<int>(words[1], "FRAMES");
            if (frames < 0) throw CommandError("FRAMES cannot be negative");
            Step(frames);
            answer["frame"] = frame;
        } else if (command == "state") {
            ExpectWords(words, 1, "state");
            answer.update(State());
        } else if (command == "touch") {
            ExpectWords(words, 5, "touch ID down|move|up|cancel X Y");
            Touch(ParseNumber<int>(words[1], "ID"), ParsePhase(words[2]),
                  {ParseNumber<float>(words[3], "X"), ParseNumber<float>(words[4], "Y")});
        } else if (command == "key") {
            ExpectWords(words, 3, "key tab down|up");
            if (words[1] != "tab")
                throw CommandError(fmt::format("only the tab key reaches the game, not \"{}\"", words[1]));
            Key(platform::Key::Tab, ParseKeyState(words[2]));
        } else if (command == "clock") {
            ExpectWords(words, 2, "clock SECONDS");
            ShiftClock(ParseNumber<double>(words[1], "SECONDS"));
        } else {
            throw CommandError(fmt::format("no command \"{}\"", command));
        }
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

void Driver::Step(int frames) {
    platform::Application& running = App();
    for (int i = 0; i < frames; ++i) {
        running.RunFrame(kFrameSeconds);
        ++frame;
    }
}

ordered_json Driver::State() const {
    App();
    platform::SceneManager& scenes = platform::Scenes();
    ordered_json buildIndices = ordered_json::array();
    for (size_t i = 0; i < scenes.LoadedCount(); ++i) {
        const int buildIndex = scenes.LoadedAt(i).BuildIndex();
        if (buildIndex >= 0) buildIndices.push_back(buildIndex);
    }
    return {{"frame", frame},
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
}

void Driver::Touch(int fingerId, platform::TouchPhase phase, const platform::Vec2& position) {
    App();
    // The platform counts pixels from the bottom left.
    platform::InputFeed::ReportTouch(fingerId, phase, {position.x, float(options.screenSize.y) - position.y});
}

void Driver::Key(platform::Key key, bool isDown) {
    App();
    platform::InputFeed::ReportKey(key, isDown);
}

void Driver::ShiftClock(double seconds) {
    App();
    platform::Calendar::Shift(std::chrono::duration<double>(seconds));
}

void Driver::Quit() {
    app.reset();
}

}  // namespace playtest
