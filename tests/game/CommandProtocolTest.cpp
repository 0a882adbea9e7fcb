/*
 * Drives the text command protocol line by line and compares its JSON answers. The fixture puts a
 * driver on a temporary data folder and hands it to one protocol, so the lines of a test share the
 * same run and later answers depend on earlier lines. One test sends lines that must be refused
 * and then checks that neither the stored preferences nor the frame count moved. The other plays a
 * script of good lines, then reads the state, quits and asks once more.
 */
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/scene/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/Preferences.h"
#include "playtest/CommandProtocol.h"
#include "playtest/Driver.h"
#include "support/TempFolder.h"

namespace test {
namespace {

using nlohmann::ordered_json;

/// The protocol on a driver of one empty scene, so that its answers are its own and not the game's; the game must
/// catch no exception.
class CommandProtocolTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the driver is still alive here. A run
    // that was quit is not checked, as in CommandsAnswerInOrder.
    ~CommandProtocolTest() override {
        if (!driver.HasQuit()) {
            EXPECT_EQ(platform::Log::ExceptionCount(), 0);
        }
    }

    /// Runs `line` and expects it to succeed.
    ordered_json Run(std::string_view line) {
        // A failed expectation is recorded and the answer still returned; googletest's ASSERT
        // macros need a function that returns void.
        ordered_json answer = protocol.Execute(line);
        EXPECT_EQ(answer["ok"], true) << line << ": " << answer.dump();
        return answer;
    }

    // The order of these members matters: the driver takes its path from the folder and the
    // protocol refers to the driver, and they are destroyed in reverse.
    TempFolder data;
    playtest::Driver driver{playtest::DriverOptions{
        .dataFolder = data.Path(),
        .buildList = [](platform::SceneManager& scenes) { scenes.AddToBuild("Empty", [](platform::Scene&) {}); }}};
    playtest::CommandProtocol protocol{driver};
};

TEST_F(CommandProtocolTest, MalformedCommandsAnswerAnErrorAndChangeNothing) {
    // One good step first, so that the frame count of 1 checked at the end shows that no refused
    // step ran, "step 1 2" included.
    Run("step 1");
    for (const char* bad : {"",
                            "jump",
                            "step",
                            "step x",
                            "step -1",
                            "step 1 2",
                            "state now",
                            "touch 1 poke 0 0",
                            "touch 1 down 0",
                            "key space down",
                            "key tab sideways",
                            "clock soon",
                            "clock inf",
                            "pref",
                            "pref GOLD int",
                            "pref GOLD int 1.5",
                            "pref GOLD int 99999999999",
                            "pref GOLD int 1 2",
                            "pref GOLD real nan",
                            "pref GOLD real half",
                            "pref GOLD bool 1",
                            "calls now",
                            "network maybe",
                            "network",
                            "ads banner",
                            "ads video interstitial",
                            "app away",
                            "gallery",
                            "widgets now",
                            "press",
                            "press Lobby Play",
                            "press Nowhere",
                            "shot",
                            "shot frame.png"}) {
        const ordered_json answer = protocol.Execute(bad);
        EXPECT_EQ(answer["ok"], false) << bad;
        EXPECT_TRUE(answer["error"].is_string()) << bad;
        EXPECT_EQ(answer.size(), 2u) << bad;
    }
    // Several of the refused lines name GOLD with a value of the wrong form or range, such as
    // 99999999999, which is past a 32-bit integer. None may leave a value behind.
    EXPECT_FALSE(platform::Preferences::HasKey("GOLD"));
    EXPECT_EQ(driver.Frame(), 1);
}

TEST_F(CommandProtocolTest, CommandsAnswerInOrder) {
    // The lines build on each other: GOLD is null until it is written, and step 3 followed by step
    // 1 ends on frame 4, so the clock line adds no frame. Text keeps its inner and trailing spaces
    // but loses the extra leading one and a closing carriage return.
    const std::vector<std::pair<std::string, ordered_json>> script{
        {"step 3", {{"ok", true}, {"frame", 3}}},
        {"pref GOLD", {{"ok", true}, {"value", nullptr}}},
        {"pref GOLD int -250", {{"ok", true}}},
        {"pref GOLD", {{"ok", true}, {"value", -250}}},
        {"pref volume real 0.25", {{"ok", true}}},
        {"pref volume", {{"ok", true}, {"value", 0.25}}},
        {"pref name text  Ann  Lee ", {{"ok", true}}},
        {"pref name", {{"ok", true}, {"value", "Ann  Lee "}}},
        {"pref line text from a file\r", {{"ok", true}}},
        {"pref line", {{"ok", true}, {"value", "from a file"}}},
        {"pref empty text", {{"ok", true}}},
        {"pref empty", {{"ok", true}, {"value", ""}}},
        {"network off", {{"ok", true}}},
        {"ads none", {{"ok", true}}},
        {"app background", {{"ok", true}}},
        {"app foreground", {{"ok", true}}},
        {"gallery face.png", {{"ok", true}}},
        {"key tab down", {{"ok", true}}},
        {"clock 3600", {{"ok", true}}},
        {"calls", {{"ok", true}, {"calls", ordered_json::array()}}},
        {"widgets", {{"ok", true}, {"widgets", ordered_json::array()}}},
        {"step 1", {{"ok", true}, {"frame", 4}}},
    };
    // An ordered_json object compares its keys in order, so the order of an answer's fields is
    // checked as well.
    for (const auto& [line, expected] : script) EXPECT_EQ(protocol.Execute(line), expected) << line;

    const ordered_json state = Run("state");
    EXPECT_EQ(state["scenes"], ordered_json::array({0}));
    EXPECT_EQ(state["timeScale"], 1.f);
    EXPECT_EQ(state["errors"], 0);
    EXPECT_TRUE(state["gameState"].is_null());
    EXPECT_EQ(Run("quit"), ordered_json({{"ok", true}}));
    EXPECT_TRUE(driver.HasQuit());
    // After quitting, the protocol still answers, with a refusal instead of an exception.
    EXPECT_EQ(protocol.Execute("state")["ok"], false);
}

}  // namespace
}  // namespace test
