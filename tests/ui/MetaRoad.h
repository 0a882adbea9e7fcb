#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "playtest/Driver.h"
#include "support/TempFolder.h"

namespace test {

/// The whole game played through real taps, as a player would; the data folder outlives restarts.
class MetaRoad : public ::testing::Test {
public:
    using Json = nlohmann::ordered_json;

    /// Frames that one step of the road may take: a level's load, a camera move, a reveal, a video.
    static constexpr int kPatienceFrames = 60 * 30;
    static constexpr int kSecond = 60;

    /// Starts the game (again, on the same data), with the record's display level and level kind (a
    /// `game::LevelType`) set first when `displayLevel` is given, and with the ad fill given.
    void Start(std::optional<int> displayLevel = std::nullopt, std::string_view ads = "video", int levelType = 1);
    /// As `Start`, on a new data folder: a fresh install.
    void StartFresh(std::optional<int> displayLevel = std::nullopt, std::string_view ads = "video", int levelType = 1) {
        driver.reset();
        data.emplace();
        Start(displayLevel, ads, levelType);
    }
    /// Quits and starts again on the same data folder.
    void Restart();

    void Run(const std::string& line);
    void Step(int frames) { driver->Step(frames); }
    bool IsPressable(std::string_view name) const;
    bool IsShown(std::string_view name) const;
    std::string TextOf(std::string_view name) const;
    /// Steps until the widget can be pressed; a failure when it never can.
    void WaitPressable(std::string_view name, int frames = kPatienceFrames);
    void Press(std::string_view name) { driver->Press(name); }
    /// A finger's tap on the middle of the shown widget of that name, as a thumb presses a panel button.
    void Tap(std::string_view name);
    void PressWhenPressable(std::string_view name) {
        WaitPressable(name);
        if (IsPressable(name)) Press(name);
    }
    Json State() const { return driver->State(); }
    Json StepUntilState(std::string_view gameState);
    int Gold() const { return State()["gold"]; }
    int Keys() const { return State()["keys"]; }
    Json Pref(std::string_view key) const { return driver->Preference(key); }
    /// The placements for which rewarded videos and interstitials were shown since the last time.
    std::vector<std::string> ShownAds(std::string_view kind);
    /// From the lobby through the role screens into play.
    void PlayFromLobby();
    /// From the lobby, plays until the match is decided: the player walks at the killers by touch alone.
    Json PlayUntilDecided();
    /// From the lobby into play, where the level controller then decides a win.
    void WinTheMatch();

    std::optional<TempFolder> data{std::in_place};
    std::optional<playtest::Driver> driver;
    /// How the game is seen: the screen's pixels, and whether frames are drawn.
    platform::Vec2i screenSize{1280, 720};
    bool drawsPicture = false;
};

}  // namespace test
