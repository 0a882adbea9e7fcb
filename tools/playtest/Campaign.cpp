#include "playtest/Campaign.h"

#include <cmath>
#include <ostream>

#include <fmt/format.h>

#include "content/Game.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "playtest/Driver.h"
#include "playtest/Invariants.h"
#include "playtest/ScreenWalker.h"

namespace playtest {

namespace {

/// Frames between two looks at the game: often enough for a tap to follow its screen at a person's pace.
constexpr int kLookFrames = 5;
/// The summary tells a match's length to a millisecond.
constexpr double kPerSecond = 1000.0;

/// The name of the loaded level's scene; empty when none is loaded.
std::string LevelSceneName() {
    platform::SceneManager& scenes = platform::Scenes();
    for (size_t i = 0; i < scenes.LoadedCount(); ++i) {
        if (scenes.LoadedAt(i).BuildIndex() >= content::kFirstLevelScene) return scenes.LoadedAt(i).Name();
    }
    return {};
}

std::string PlayerRole(const nlohmann::ordered_json& state) {
    for (const nlohmann::ordered_json& body : state["characters"]) {
        if (body["player"] == true) return body["role"];
    }
    return {};
}

}  // namespace

nlohmann::ordered_json Campaign::Run(std::ostream& progress) {
    failure.reset();
    ScreenWalker walker(*driver);
    driver->SetBot(true);
    int won = 0;
    int lost = 0;
    nlohmann::ordered_json matches = nlohmann::ordered_json::array();
    nlohmann::ordered_json errors = 0;
    std::optional<Match> match;
    int64_t lastChange = driver->Frame();
    int untapped = 0;
    int taps = 0;
    while (won < options.levels) {
        driver->Step(kLookFrames);
        const nlohmann::ordered_json state = driver->State();
        errors = state["errors"];
        if (errors != 0) {
            failure = fmt::format("the game caught {} exceptions", errors.dump());
            break;
        }
        if (std::optional<std::string> broken = Invariants::Broken(state)) {
            failure = *broken;
            break;
        }
        const bool inPlay = state["gameState"] == "IN_GAME" && state["loading"] == false;
        const bool isDecided = state["result"].is_string() && state["result"] != "NotDecided";
        if (!match && inPlay && !isDecided) {
            match = Match{LevelSceneName(), PlayerRole(state), driver->Frame()};
            lastChange = driver->Frame();
            taps = 0;
            Shoot(fmt::format("{:03}-start", matches.size() + 1));
        } else if (match && isDecided) {
            const double seconds =
                std::round(double(driver->Frame() - match->startFrame) * Driver::kFrameSeconds * kPerSecond) /
                kPerSecond;
            const bool isWin = state["result"] == "Win";
            ++(isWin ? won : lost);
            matches.push_back(
                {{"scene", match->scene}, {"role", match->role}, {"result", state["result"]}, {"seconds", seconds}});
            progress << fmt::format("match {}: {} as {}, {} in {:.1f} s; {} of {} won\n", matches.size(), match->scene,
                                    match->role, state["result"].get<std::string>(), seconds, won, options.levels)
                     << std::flush;
            Shoot(fmt::format("{:03}-{}", matches.size(), isWin ? "win" : "lose"));
            match.reset();
            lastChange = driver->Frame();
        } else if (match && !inPlay) {
            // Left undecided, as when the level is started again from the pause screen.
            match.reset();
        }
        if (!match) {
            if (std::optional<std::string> tapped = walker.TapNext(untapped)) {
                untapped = 0;
                lastChange = driver->Frame();
                if (++taps > options.stuckTaps) {
                    failure =
                        fmt::format("stuck going round the screens: {} taps since a match, the last {}", taps, *tapped);
                    break;
                }
            } else {
                untapped += kLookFrames;
            }
        }
        if (driver->Frame() - lastChange > options.stuckFrames) {
            failure = fmt::format("stuck for {} frames in {}{}; pressable: {}", options.stuckFrames,
                                  state["gameState"].dump(), match ? " in a match" : "",
                                  ScreenWalker::PressableNames(driver->Widgets()));
            break;
        }
    }
    driver->SetBot(false);
    return {{"won", won}, {"lost", lost}, {"errors", errors}, {"matches", matches}};
}

void Campaign::Shoot(const std::string& what) const {
    if (options.shotFolder.empty()) return;
    driver->Shot(options.shotFolder / (what + ".png"));
}

}  // namespace playtest
