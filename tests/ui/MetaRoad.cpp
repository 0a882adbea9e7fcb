#include "ui/MetaRoad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "core/level/LevelManager.h"
#include "core/level/LevelResult.h"
#include "platform/input/Input.h"
#include "support/Hunt.h"

namespace test {

namespace {

/// Screen points of the joystick's rest and of its push straight ahead, and of the look drag, with the degrees of
/// turn that one pixel of drag gives.
constexpr int kStickX = 220;
constexpr int kStickY = 525;
constexpr int kStickAheadY = 445;
constexpr int kLookX = 900;
constexpr int kLookY = 300;
constexpr double kDegreesPerPixel = 0.29;
/// A seed whose first level puts a killer where the player can walk to it.
constexpr uint64_t kReachableSeed = 2;
/// Frames between two steering looks, the least degrees worth a turn, and the most in one; the least world units
/// walked between two looks that is not being stuck.
constexpr int kSteerFrames = 10;
constexpr double kStuckDistance = 0.3;
constexpr double kLeastTurn = 8.0;
constexpr double kMostTurn = 60.0;
/// The finger of a tap, apart from the stick's and the look's.
constexpr int kTapFinger = 3;
/// Frames that a hunt may take.
constexpr int kHuntFrames = 60 * 90;

}  // namespace

void MetaRoad::Start(std::optional<int> displayLevel, std::string_view ads, int levelType) {
    driver.reset();
    driver.emplace(playtest::DriverOptions{
        .dataFolder = data->Path(), .seed = kReachableSeed, .screenSize = screenSize, .drawsPicture = drawsPicture});
    if (displayLevel) {
        driver->SetPreference("DataLevel",
                              Json::parse(fmt::format(R"({{"bonusLevelIndex":0,"bonusStepInterstitialIndex":0,)"
                                                      R"("displayLevel":{},"isKeyCollected":false,"level":1,)"
                                                      R"("levelCountToBonus":3,"levelType":{}}})",
                                                      *displayLevel, levelType))
                                  .dump());
    }
    Run("ads " + std::string(ads));
}

void MetaRoad::Restart() {
    driver.reset();
    driver.emplace(playtest::DriverOptions{
        .dataFolder = data->Path(), .seed = kReachableSeed, .screenSize = screenSize, .drawsPicture = drawsPicture});
}

void MetaRoad::Run(const std::string& line) {
    const Json answer = driver->Execute(line);
    ASSERT_EQ(answer["ok"], true) << line << ": " << answer.dump();
}

bool MetaRoad::IsPressable(std::string_view name) const {
    for (const Json& widget : driver->Widgets()) {
        if (widget["name"] == name && widget["pressable"] == true) return true;
    }
    return false;
}

void MetaRoad::Tap(std::string_view name) {
    for (const Json& widget : driver->Widgets()) {
        if (widget["name"] != name) continue;
        const Json& rect = widget["rect"];
        const platform::Vec2 middle{rect["x"].get<float>() + rect["width"].get<float>() / 2.f,
                                    rect["y"].get<float>() + rect["height"].get<float>() / 2.f};
        driver->Touch(kTapFinger, platform::TouchPhase::Began, middle);
        driver->Step(1);
        driver->Touch(kTapFinger, platform::TouchPhase::Ended, middle);
        driver->Step(2);
        return;
    }
    ADD_FAILURE() << name << " is not shown";
}

bool MetaRoad::IsShown(std::string_view name) const {
    for (const Json& widget : driver->Widgets()) {
        if (widget["name"] == name) return true;
    }
    return false;
}

std::string MetaRoad::TextOf(std::string_view name) const {
    for (const Json& widget : driver->Widgets()) {
        if (widget["name"] == name) return widget["text"];
    }
    return {};
}

void MetaRoad::WaitPressable(std::string_view name, int frames) {
    for (int frame = 0; frame < frames && !IsPressable(name); ++frame) driver->Step(1);
    EXPECT_TRUE(IsPressable(name)) << name << " never became pressable; state " << State().dump();
}

MetaRoad::Json MetaRoad::StepUntilState(std::string_view gameState) {
    for (int frame = 0; frame < kPatienceFrames; ++frame) {
        // The consent that a first run asks for is agreed to on the way.
        if (IsPressable("PopupGDPR/agree")) driver->Press("PopupGDPR/agree");
        driver->Step(1);
        const Json state = driver->State();
        if (state["gameState"] == gameState && state["loading"] == false) return state;
    }
    ADD_FAILURE() << "never in " << gameState << "; last state " << driver->State().dump();
    return driver->State();
}

std::vector<std::string> MetaRoad::ShownAds(std::string_view kind) {
    std::vector<std::string> placements;
    for (const Json& call : driver->TakeCalls()) {
        if (call["service"] == "ads" && call["name"] == "Show" && call["args"]["kind"] == kind) {
            placements.push_back(call["args"]["placement"]);
        }
    }
    return placements;
}

void MetaRoad::PlayFromLobby() {
    PressWhenPressable("UiMainLobby/btnHide");
    for (int frame = 0; frame < kPatienceFrames && State()["gameState"] == "LOBBY"; ++frame) Step(1);
    if (State()["gameState"] == "CHOOSE_ROLE") PressWhenPressable("PopupChooseRole/btNoThanks");
}

MetaRoad::Json MetaRoad::PlayUntilDecided() {
    PlayFromLobby();
    StepUntilState("IN_GAME");
    const auto touch = [this](int finger, std::string_view phase, int x, int y) {
        Run(fmt::format("touch {} {} {} {}", finger, phase, x, y));
    };
    const auto turn = [&](double degrees) {
        const int pixels = int(std::lround(degrees / kDegreesPerPixel));
        touch(2, "down", kLookX, kLookY);
        Step(1);
        const int moves = std::max(1, std::abs(pixels) / 20);
        for (int move = 1; move <= moves; ++move) {
            touch(2, "move", kLookX + pixels * move / moves, kLookY);
            Step(1);
        }
        touch(2, "up", kLookX + pixels, kLookY);
        Step(1);
    };
    touch(1, "down", kStickX, kStickY);
    Step(1);
    touch(1, "move", kStickX, kStickAheadY);
    Json previous = State()["characters"][0]["position"];
    int stuck = 0;
    for (int frame = 0; frame < kHuntFrames; frame += kSteerFrames) {
        Step(kSteerFrames);
        const Json state = State();
        if (state["result"] != "NotDecided") break;
        const Json& at = state["characters"][0]["position"];
        const Json* target = KillerToMeet(state);
        if (!target) break;
        const double dx = at[0].get<double>() - previous[0].get<double>();
        const double dz = at[2].get<double>() - previous[2].get<double>();
        if (std::hypot(dx, dz) < kStuckDistance) {
            turn((stuck++ / 3) % 2 == 0 ? 90.0 : -90.0);
        } else {
            stuck = 0;
            const double wantX = (*target)["position"][0].get<double>() - at[0].get<double>();
            const double wantZ = (*target)["position"][2].get<double>() - at[2].get<double>();
            const double degrees =
                std::remainder((std::atan2(-wantX, -wantZ) - std::atan2(-dx, -dz)) * 180.0 / std::numbers::pi, 360.0);
            if (std::abs(degrees) > kLeastTurn) turn(std::clamp(degrees, -kMostTurn, kMostTurn));
        }
        previous = State()["characters"][0]["position"];
    }
    touch(1, "up", kStickX, kStickAheadY);
    Step(1);
    return State();
}

void MetaRoad::WinTheMatch() {
    PlayFromLobby();
    StepUntilState("IN_GAME");
    // The level controller decides as though the last killer had fallen; everything after is the player's taps.
    game::LevelManager::Instance()->EndGame(game::LevelResult::Win);
}

}  // namespace test
