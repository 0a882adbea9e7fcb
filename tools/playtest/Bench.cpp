#include "playtest/Bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <memory>
#include <numeric>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include "content/Game.h"
#include "content/levels/Level.h"
#include "core/flow/GameFSM.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Application.h"
#include "platform/scene/Log.h"
#include "playtest/Driver.h"
#include "playtest/ScreenWalker.h"
#include "playtest/Spread.h"

namespace playtest {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kMsPerSecond = 1000.0;
constexpr double kUsPerMs = 1000.0;
constexpr double kKibPerMib = 1024.0;
/// Frames between two looks at the screens between matches, as a person taps.
constexpr int kLookFrames = 5;
/// Measured frames between two lines of progress.
constexpr int64_t kProgressFrames = 600;
/// Field of `/proc/self/stat` that holds the process's start, in clock ticks after the boot, counting from 1.
constexpr int kStartTimeField = 22;

double Seconds(Clock::duration span) {
    return std::chrono::duration<double>(span).count();
}

/// Milliseconds since the process started, to the kernel's clock tick.
double MsSinceProcessStart() {
    std::ifstream file("/proc/self/stat");
    std::string line;
    std::getline(file, line);
    // The program's name, in brackets, may hold spaces; the fields after it do not.
    const size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) throw std::runtime_error("cannot read when the process started");
    std::istringstream fields(line.substr(nameEnd + 2));
    std::string field;
    // The fields after the name start at the third.
    for (int i = 3; i <= kStartTimeField; ++i) fields >> field;
    const double startSeconds = std::stod(field) / double(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (double(now.tv_sec) + double(now.tv_nsec) * 1e-9 - startSeconds) * kMsPerSecond;
}

/// `mean`, `median` and `p99` of frame times in seconds, in milliseconds to a microsecond; null for none.
nlohmann::ordered_json SpreadMs(std::vector<double> seconds) {
    if (seconds.empty()) return nullptr;
    const Spread spread = Spread::Of(std::move(seconds));
    const auto ms = [](double span) { return std::round(span * kMsPerSecond * kUsPerMs) / kUsPerMs; };
    return {{"mean", ms(spread.mean)}, {"median", ms(spread.median)}, {"p99", ms(spread.p99)}};
}

/// True while a match is being played: the level is in, the game in play and the match undecided.
bool IsInPlay() {
    const game::GameManager* root = game::GameManager::Instance();
    const game::LevelManager* level = game::LevelManager::Instance();
    return root && level && !root->IsLevelLoading() &&
           root->GameStateController().CurrentGameState == game::GameState::IN_GAME &&
           level->Result() == game::LevelResult::NotDecided;
}

bool IsLoadingLevel() {
    const game::GameManager* root = game::GameManager::Instance();
    return root && root->IsLevelLoading();
}

/// When the drawing of the frame began and ended: the last of the effects comes right before it.
struct DrawingMarks {
    Clock::time_point start;
    Clock::time_point end;
};

}  // namespace

std::function<void(platform::SceneManager&)> Bench::BuildList(const BenchOptions& options) {
    return [level = options.level, cast = options.cast](platform::SceneManager& scenes) {
        content::BuildGame(scenes, [&level, cast](const std::string&) {
            content::Level played = content::Level::Load(level);
            played.cast = ScaledCast(played.cast, cast);
            return played;
        });
    };
}

std::vector<game::CharacterProperty> Bench::ScaledCast(std::span<const game::CharacterProperty> cast, int total) {
    const int had = std::accumulate(cast.begin(), cast.end(), 0,
                                    [](int sum, const game::CharacterProperty& entry) { return sum + entry.Amount(); });
    if (had <= 0) throw std::invalid_argument("a cast of no characters cannot be scaled");
    std::vector<game::CharacterProperty> scaled;
    std::vector<std::pair<double, size_t>> remainders;
    int placed = 0;
    for (const game::CharacterProperty& entry : cast) {
        const double share = double(entry.Amount()) * double(total) / double(had);
        const int whole = int(std::floor(share));
        remainders.emplace_back(share - whole, scaled.size());
        scaled.emplace_back(entry.GetRole(), whole);
        placed += whole;
    }
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; placed < total; ++i, ++placed) ++scaled[remainders[i % remainders.size()].second].amount;
    return scaled;
}

nlohmann::ordered_json Bench::Run(std::ostream& progress) {
    failure.reset();
    const bool draws = platform::Graphics::IsOpen();
    const auto finishDrawing = [&] {
        if (!draws) return 0.0;
        const Clock::time_point start = Clock::now();
        platform::Graphics::Current().Finish();
        return Seconds(Clock::now() - start);
    };

    driver->Step(1);
    finishDrawing();
    const double firstFrameMs = MsSinceProcessStart();

    // Added after the device's own, so these run right before and after the drawing.
    auto marks = std::make_shared<DrawingMarks>();
    platform::Application& app = driver->App();
    app.At(platform::FrameStage::Effects).Add([marks] { marks->start = Clock::now(); });
    app.At(platform::FrameStage::Present).Add([marks] { marks->end = Clock::now(); });

    ScreenWalker walker(*driver);
    driver->SetBot(true);
    std::vector<double> logic;
    std::vector<double> whole;
    uint64_t drawCalls = 0;
    double slowestLoad = 0.0;
    double load = 0.0;
    int64_t lastPlay = driver->Frame();
    while (int64_t(logic.size()) < options.frames) {
        const bool wasLoading = IsLoadingLevel();
        const bool wasInPlay = IsInPlay();
        const uint64_t callsBefore = draws ? platform::Graphics::Current().DrawCalls() : 0;
        driver->Step(1);
        const double frame = driver->LastFrameSeconds() + finishDrawing();
        if (platform::Log::ExceptionCount() != 0) {
            failure = fmt::format("the game caught {} exceptions", platform::Log::ExceptionCount());
            break;
        }
        if (wasLoading) {
            load += frame;
        } else if (load > 0.0) {
            slowestLoad = std::max(slowestLoad, load);
            load = 0.0;
        }
        if (wasInPlay && IsInPlay()) {
            const double drawing = draws ? Seconds(marks->end - marks->start) : 0.0;
            logic.push_back(driver->LastFrameSeconds() - drawing);
            if (draws) {
                whole.push_back(frame);
                drawCalls += platform::Graphics::Current().DrawCalls() - callsBefore;
            }
            lastPlay = driver->Frame();
            if (int64_t(logic.size()) % kProgressFrames == 0) {
                progress << fmt::format("{} of {} frames measured\n", logic.size(), options.frames) << std::flush;
            }
            continue;
        }
        if (driver->Frame() % kLookFrames == 0) walker.TapNext(kLookFrames);
        if (driver->Frame() - lastPlay > options.stuckFrames) {
            failure = fmt::format("stuck for {} frames without play; pressable: {}", options.stuckFrames,
                                  ScreenWalker::PressableNames(driver->Widgets()));
            break;
        }
    }
    driver->SetBot(false);
    slowestLoad = std::max(slowestLoad, load);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double measured = double(std::max<size_t>(logic.size(), 1));
    nlohmann::ordered_json summary = {
        {"level", options.level}, {"cast", options.cast}, {"frames", logic.size()}, {"logicMs", SpreadMs(logic)}};
    if (draws) summary["frameMs"] = SpreadMs(whole);
    summary["loadMs"] = std::round(slowestLoad * kMsPerSecond * 10.0) / 10.0;
    summary["firstFrameMs"] = std::round(firstFrameMs);
    summary["drawCalls"] = std::round(double(drawCalls) / measured);
    summary["rssMb"] = std::round(double(usage.ru_maxrss) / kKibPerMib);
    return summary;
}

}  // namespace playtest
