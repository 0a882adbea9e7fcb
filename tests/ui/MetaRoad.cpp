/*
 * Drives the game through the playtest driver, from launch to lobby, match and end screen. `Start`
 * or `Restart` must run first, since the waits, taps and queries dereference the `driver` they
 * create. The waits step frames until the reported state or a widget allows the next action; their
 * failures are recorded without stopping the test, so a caller goes on with whatever state was
 * reached.
 */
#include "ui/MetaRoad.h"

#include <fmt/format.h>

#include "core/level/LevelManager.h"
#include "core/level/LevelResult.h"
#include "platform/input/Input.h"
#include "playtest/CommandProtocol.h"
#include "support/Hunt.h"
#include "support/Widgets.h"

namespace test {

namespace {

/// A seed whose first level puts a killer where the player can walk to it.
constexpr uint64_t kReachableSeed = 2;
/// Frames that a hunt may take.
constexpr int kHuntFrames = 60 * 90;

}  // namespace

void MetaRoad::Start(std::optional<int> displayLevel, std::string_view ads, int levelType) {
    driver.reset();
    driver.emplace(playtest::DriverOptions{
        .dataFolder = data->Path(), .seed = kReachableSeed, .screenSize = screenSize, .drawsPicture = drawsPicture});
    if (displayLevel) {
        // With `Start(6)` the record holds displayLevel 6 and levelType 1, while the other fields
        // take the same values on each call. Without a display level nothing is written, so
        // `levelType` has no effect.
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
    const Json answer = playtest::CommandProtocol(*driver).Execute(line);
    // A failed assertion leaves just this method; the caller goes on unless it checks
    // `HasFailure`.
    ASSERT_EQ(answer["ok"], true) << line << ": " << answer.dump();
}

bool MetaRoad::IsPressable(std::string_view name) const {
    return test::IsPressable(*driver, name);
}

void MetaRoad::Tap(std::string_view name) {
    test::Tap(*driver, name);
}

bool MetaRoad::IsShown(std::string_view name) const {
    return test::IsShown(*driver, name);
}

std::string MetaRoad::TextOf(std::string_view name) const {
    return test::TextOf(*driver, name);
}

void MetaRoad::WaitPressable(std::string_view name, int frames) {
    // A widget that is already pressable costs no frame.
    for (int frame = 0; frame < frames && !IsPressable(name); ++frame) driver->Step(1);
    EXPECT_TRUE(IsPressable(name)) << name << " never became pressable; state " << State().dump();
}

MetaRoad::Json MetaRoad::StepUntilState(std::string_view gameState) {
    for (int frame = 0; frame < kPatienceFrames; ++frame) {
        // The consent that a first run asks for is agreed to on the way.
        if (IsPressable("PopupGDPR/agree")) driver->Press("PopupGDPR/agree");
        // At least one frame passes even when the game is already in `gameState`.
        driver->Step(1);
        const Json state = driver->State();
        if (state["gameState"] == gameState && state["loading"] == false) return state;
    }
    ADD_FAILURE() << "never in " << gameState << "; last state " << driver->State().dump();
    return driver->State();
}

std::vector<std::string> MetaRoad::ShownAds(std::string_view kind) {
    std::vector<std::string> placements;
    // Calls that do not match are not put back, so asking for one kind gives up the other kinds'
    // calls of the same span.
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
    // The role choice does not have to come up, so it is declined only when the game is in it.
    if (State()["gameState"] == "CHOOSE_ROLE") PressWhenPressable("PopupChooseRole/btNoThanks");
}

MetaRoad::Json MetaRoad::PlayUntilDecided() {
    PlayFromLobby();
    StepUntilState("IN_GAME");
    // 5400 frames in steering rounds of 10 make at most 540 rounds; the frames that turns take
    // come on top.
    return Hunt::UntilDecided(*driver, kHuntFrames);
}

void MetaRoad::WinTheMatch() {
    PlayFromLobby();
    StepUntilState("IN_GAME");
    // The level controller decides as though the last killer had fallen; everything after is the player's taps.
    game::LevelManager::Instance()->EndGame(game::LevelResult::Win);
}

}  // namespace test
