#include "playtest/Monkey.h"

#include <array>
#include <ostream>
#include <vector>

#include <fmt/format.h>

#include "content/master/GameSettings.h"
#include "core/data/DataLevel.h"
#include "core/util/Helper.h"
#include "platform/input/Input.h"
#include "playtest/Driver.h"
#include "playtest/Invariants.h"
#include "playtest/ScreenWalker.h"

namespace playtest {

namespace {

/// The finger that the monkey touches with, clear of the bot's and of `press`'s.
constexpr int kMonkeyFinger = 80;
/// Chances per frame of starting each thing, when nothing else goes on.
constexpr double kTapChance = 0.02;
constexpr double kDoubleTapChance = 0.005;
constexpr double kDragChance = 0.005;
constexpr double kWidgetChance = 0.03;
constexpr double kIdleChance = 0.002;
constexpr double kBackgroundChance = 0.0005;
constexpr double kNetworkChance = 0.001;
constexpr double kAdsChance = 0.001;
constexpr double kClockChance = 0.0005;
constexpr double kBotChance = 0.002;
/// Of the matches, those that the bot plays from their start.
constexpr double kPlayedShare = 0.5;
/// Of the taps on widgets, those on the road's next step: enough for the game to get past its screens.
constexpr double kRoadShare = 0.7;
/// Frames that a drag, an idle spell, a spell in the background and one without a network last, at least and at most.
constexpr int kLeastDragFrames = 5;
constexpr int kMostDragFrames = 40;
constexpr int kLeastIdleFrames = 30;
constexpr int kMostIdleFrames = 600;
constexpr int kLeastBackgroundFrames = 10;
constexpr int kMostBackgroundFrames = 300;
constexpr int kLeastOfflineFrames = 60;
constexpr int kMostOfflineFrames = 60 * 60;
/// The frames of a double tap: down, up, down, up.
constexpr int kDoubleTapFrames = 4;
/// Clock jumps, in seconds: back an hour, on an hour, a day, a week.
constexpr std::array<double, 4> kClockJumps{-3600.0, 3600.0, 86400.0, 7 * 86400.0};
/// Frames between two looks at the screens shown, and between two lines of progress.
constexpr int kScreenFrames = 30;
constexpr int64_t kProgressFrames = 60 * 60;

}  // namespace

Monkey::Monkey(Driver& driver, MonkeyOptions options)
    : driver(&driver), options(options), random(driver.Options().seed) {
    if (driver.Frame() == 0) MaybeReturn();
}

void Monkey::MaybeReturn() {
    if (driver->Options().seed % 2 == 0) return;
    const content::GameSettings& settings = content::GameSettings::Get();
    const int tutorials = int(settings.tutorialLevels.size());
    const int normals = int(settings.normalLevels.size());
    if (tutorials + normals < 2) return;  // no level but the first
    // A level after the first lesson, the later lessons first and then the normal levels, in turn over the odd seeds,
    // so that a run of seeds covers them all.
    const int at = 1 + int(driver->Options().seed / 2 % uint64_t(tutorials + normals - 1));
    game::DataLevel record;
    record.levelType = at < tutorials ? game::LevelType::Tutorial : game::LevelType::NormalLevel;
    record.level = at < tutorials ? at + 1 : at - tutorials + 1;
    record.displayLevel = at + 1;
    record.bonusStepInterstitialIndex = 0;
    const int firstStep = settings.file["bonusStepInterstitial"].List<int>().at(0);
    record.levelCountToBonus = std::uniform_int_distribution<int>(1, firstStep)(random);
    driver->SetPreference(game::Helper::DataLevel, nlohmann::json(record).dump());
    if (record.levelType == game::LevelType::NormalLevel)
        driver->SetPreference(game::Helper::DataMaxLevelReached, record.level);
}

nlohmann::ordered_json Monkey::Run(std::ostream& progress) {
    failure.reset();
    int64_t lastScreenChange = 0;
    nlohmann::ordered_json errors = 0;
    int64_t frame = 0;
    for (; frame < options.frames; ++frame) {
        Act();
        driver->Step(1);
        const nlohmann::ordered_json state = driver->State();
        errors = state["errors"];
        if (errors != 0) {
            failure = fmt::format("at frame {} the game caught {} exceptions", frame + 1, errors.dump());
        } else if (std::optional<std::string> broken = Invariants::Broken(state)) {
            failure = fmt::format("at frame {} in {}: {}", frame + 1, state["gameState"].dump(), *broken);
        } else if ((frame + 1) % kScreenFrames == 0 && NoteScreens()) {
            lastScreenChange = frame;
        }
        NoteLevel(state);
        const bool wasInPlay = isInPlay;
        isInPlay = state["gameState"] == "IN_GAME";
        // Some matches the player means to win, and plays from their start.
        if (isInPlay && !wasInPlay && std::uniform_real_distribution<double>(0.0, 1.0)(random) < kPlayedShare)
            driver->SetBot(true);
        if (!failure && frame - lastScreenChange > options.stuckFrames) {
            std::string screens;
            for (const std::string& screen : shown) screens += (screens.empty() ? "" : ", ") + screen;
            failure = fmt::format(
                "at frame {} stuck for {} frames on the same screens: {}; pressable: {}; in {}, "
                "time scale {}",
                frame + 1, options.stuckFrames, screens, ScreenWalker::PressableNames(driver->Widgets()),
                state["gameState"].dump(), state["timeScale"].dump());
        }
        if (failure) {
            ++frame;
            break;
        }
        if ((frame + 1) % kProgressFrames == 0)
            progress << fmt::format("frame {} of {}: {}\n", frame + 1, options.frames,
                                    state["gameState"].is_string() ? state["gameState"].get<std::string>() : "-")
                     << std::flush;
    }
    if (gesture) driver->Touch(kMonkeyFinger, platform::TouchPhase::Canceled, gesture->to);
    if (backgroundFrames > 0) driver->SetInForeground(true);
    if (offlineFrames > 0) driver->SetNetwork(true);
    driver->SetBot(false);
    return {{"frames", frame}, {"errors", errors}, {"screens", seen}, {"levels", levels}, {"wins", wins}};
}

void Monkey::Act() {
    // The network comes back on its own, as it does on a device, whatever else goes on.
    if (offlineFrames > 0 && --offlineFrames == 0) driver->SetNetwork(true);
    if (backgroundFrames > 0) {
        if (--backgroundFrames == 0) driver->SetInForeground(true);
        return;
    }
    if (gesture) {
        if (!Advance(*gesture)) gesture.reset();
        return;
    }
    if (idleFrames > 0) {
        --idleFrames;
        return;
    }
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    const auto frames = [&](int least, int most) { return std::uniform_int_distribution<int>(least, most)(random); };
    double roll = chance(random);
    const auto happens = [&](double odds) {
        roll -= odds;
        return roll < 0.0;
    };
    if (happens(kTapChance)) {
        const platform::Vec2 at = AnyPoint();
        gesture = Gesture{at, at, 1};
    } else if (happens(kDoubleTapChance)) {
        const platform::Vec2 at = AnyPoint();
        gesture = Gesture{at, at, kDoubleTapFrames, 0, true};
    } else if (happens(kDragChance)) {
        gesture = Gesture{AnyPoint(), AnyPoint(), frames(kLeastDragFrames, kMostDragFrames)};
    } else if (happens(kWidgetChance)) {
        gesture = OnWidget();
    } else if (happens(kIdleChance)) {
        idleFrames = frames(kLeastIdleFrames, kMostIdleFrames);
    } else if (happens(kBackgroundChance)) {
        backgroundFrames = frames(kLeastBackgroundFrames, kMostBackgroundFrames);
        driver->SetInForeground(false);
    } else if (offlineFrames == 0 && happens(kNetworkChance)) {
        // A spell starts only while online, so that no outage outlasts the longest spell: the game rightly waits
        // for the network, and a chain of spells would look stuck.
        offlineFrames = frames(kLeastOfflineFrames, kMostOfflineFrames);
        driver->SetNetwork(false);
    } else if (happens(kAdsChance)) {
        driver->SetAdFill(AdFill(frames(0, 2)));
    } else if (happens(kClockChance)) {
        driver->ShiftClock(kClockJumps[size_t(frames(0, int(kClockJumps.size()) - 1))]);
    } else if (happens(kBotChance)) {
        // A player who has started to play a match plays it out, so that some matches are won.
        if (!driver->IsBotOn() || !isInPlay) driver->SetBot(!driver->IsBotOn());
    }
    if (gesture && !Advance(*gesture)) gesture.reset();
}

bool Monkey::Advance(Gesture& way) {
    const int at = way.frame++;
    if (way.isDouble) {
        driver->Touch(kMonkeyFinger, at % 2 == 0 ? platform::TouchPhase::Began : platform::TouchPhase::Ended, way.from);
        return way.frame < kDoubleTapFrames;
    }
    if (at == 0) {
        driver->Touch(kMonkeyFinger, platform::TouchPhase::Began, way.from);
    } else if (at < way.frames) {
        const float along = float(at) / float(way.frames);
        driver->Touch(kMonkeyFinger, platform::TouchPhase::Moved, way.from + (way.to - way.from) * along);
    } else {
        driver->Touch(kMonkeyFinger, platform::TouchPhase::Ended, way.to);
        return false;
    }
    return true;
}

std::optional<Monkey::Gesture> Monkey::OnWidget() {
    const nlohmann::ordered_json widgets = driver->Widgets();
    std::vector<const nlohmann::ordered_json*> choices;
    const std::optional<std::string> step = ScreenWalker::NextStep(widgets, true, true);
    const bool takesStep = step && std::uniform_real_distribution<double>(0.0, 1.0)(random) < kRoadShare;
    for (const nlohmann::ordered_json& widget : widgets) {
        if (widget["pressable"] == true && (!takesStep || widget["name"] == *step)) choices.push_back(&widget);
    }
    // The topmost of the step's name is the one that a tap reaches.
    if (takesStep) choices.erase(choices.begin(), choices.end() - 1);
    if (choices.empty()) return std::nullopt;
    const platform::Vec2 center =
        Driver::CentreOf(*choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(random)]);
    return Gesture{center, center, 1};
}

platform::Vec2 Monkey::AnyPoint() {
    const platform::Vec2i size = driver->Options().screenSize;
    return {std::uniform_real_distribution<float>(0.f, float(size.x))(random),
            std::uniform_real_distribution<float>(0.f, float(size.y))(random)};
}

bool Monkey::NoteScreens() {
    std::set<std::string> now;
    for (const nlohmann::ordered_json& widget : driver->Widgets()) {
        const std::string& name = widget["name"].get_ref<const std::string&>();
        now.insert(name.substr(0, name.find('/')));
    }
    seen.insert(now.begin(), now.end());
    const bool changed = now != shown;
    shown = std::move(now);
    return changed;
}

void Monkey::NoteLevel(const nlohmann::ordered_json& state) {
    const bool isWon = state["result"] == "Win";
    if (isWon && !wasWon) ++wins;
    wasWon = isWon;
    if (state["gameState"] == "IN_GAME") levels.insert(driver->LevelSceneName());
}

}  // namespace playtest
