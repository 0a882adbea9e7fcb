#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "playtest/Driver.h"
#include "support/FirstRun.h"
#include "support/Shell.h"
#include "support/TempFolder.h"
#include "support/Widgets.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

constexpr platform::Vec2i kWindow{640, 360};
constexpr int kPatienceFrames = 60 * 20;

/// The centre of a shown widget, in window pixels; the driver lays the screens out as the window does.
std::string CentreOf(const playtest::Driver& driver, std::string_view name) {
    const std::optional<ordered_json> widget = FindWidget(driver, name);
    if (!widget) {
        ADD_FAILURE() << name << " is not shown";
        return "0 0";
    }
    const ordered_json& rect = (*widget)["rect"];
    return fmt::format("{} {}", int(rect["x"].get<double>() + rect["width"].get<double>() / 2),
                       int(rect["y"].get<double>() + rect["height"].get<double>() / 2));
}

/// Where a fresh game at the window's size shows the consent's agree button and the lobby's play button.
std::pair<std::string, std::string> FirstRunButtons() {
    TempFolder data;
    playtest::Driver driver({.dataFolder = data.Path(), .screenSize = kWindow});
    for (int frame = 0; frame < kPatienceFrames && !IsPressable(driver, "PopupGDPR/agree"); ++frame) driver.Step(1);
    const std::string agree = CentreOf(driver, "PopupGDPR/agree");
    EXPECT_TRUE(StepToLobby(driver));
    return {agree, CentreOf(driver, "UiMainLobby/btnHide")};
}

// The shipped program in a real window, driven by a real mouse and keyboard: the splash and its consent, the lobby's
// play button, and a walk in the match, which the game's analytics record in the data folder.
TEST(RealWindowTest, TheMouseAndKeysTakeTheWindowFromTheSplashIntoAWalkInAMatch) {
    const auto [agree, play] = FirstRunButtons();
    TempFolder folder;
    const fs::path data = folder.Path() / "data";
    const fs::path events = data / "analytics.jsonl";
    // Each step waits for what the last one did to show in the analytics, so that a slow machine only takes longer.
    const std::string script =
        fmt::format(R"(
"{program}" --size {width}x{height} --data "{data}" &
prowl=$!
window=
for i in $(seq 1 120); do window=$(xdotool search --name Prowl | head -n 1); [ -n "$window" ] && break; sleep 0.25; done
[ -n "$window" ] || {{ echo "no window"; exit 3; }}
wait_for() {{ for i in $(seq 1 120); do grep -q "$1" "{events}" 2>/dev/null && return 0; sleep 0.25; done; return 1; }}
click() {{ xdotool mousemove --window "$window" $1 mousedown 1; sleep 0.2; xdotool mouseup 1; }}
sleep 4
click "{agree}"
for i in $(seq 1 20); do sleep 1; click "{play}"; wait_for tap_to_play && break; done
sleep 6
xdotool windowfocus --sync "$window" keydown w
wait_for first_use_joystik
found=$?
xdotool keyup w
kill $prowl
wait $prowl
exit $found
)",
                    fmt::arg("program", Program().string()), fmt::arg("width", kWindow.x),
                    fmt::arg("height", kWindow.y), fmt::arg("data", data.string()), fmt::arg("events", events.string()),
                    fmt::arg("agree", agree), fmt::arg("play", play));
    const fs::path scriptFile = folder.Path() / "drive.sh";
    std::ofstream(scriptFile) << script;
    const auto [output, status] =
        Shell(fmt::format("xvfb-run -a -s '-screen 0 800x600x24' sh {}", scriptFile.string()));
    std::ifstream file(events);
    std::stringstream recorded;
    recorded << file.rdbuf();
    EXPECT_EQ(status, 0) << output << "\nanalytics:\n" << recorded.str();
    EXPECT_THAT(recorded.str(), testing::HasSubstr("tap_to_play"));
    EXPECT_THAT(recorded.str(), testing::HasSubstr("first_use_joystik"));
}

}  // namespace
}  // namespace test
