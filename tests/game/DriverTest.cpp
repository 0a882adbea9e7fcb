#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "playtest/Driver.h"
#include "support/TempFolder.h"

namespace test {
namespace {

/// Notes the touches that the game sees.
class TouchWitness : public platform::Component {
public:
    std::vector<platform::Touch> seen;

private:
    void Update() override {
        for (const auto& touch : platform::Input::Touches()) seen.push_back(touch);
    }
};

TEST(DriverTest, CommandsAnswerOneLineOfJsonEach) {
    TempFolder data;
    playtest::Driver driver({.dataFolder = data.Path(), .screenSize = {800, 600}});
    EXPECT_EQ(driver.Execute("step 3")["frame"], 3);
    const auto state = driver.Execute("state");
    EXPECT_EQ(state["ok"], true);
    EXPECT_EQ(state["scenes"], nlohmann::ordered_json::array({0}));
    EXPECT_EQ(state["timeScale"], 1.f);
    EXPECT_EQ(state["errors"], 0);
    EXPECT_TRUE(state["gameState"].is_null());

    TouchWitness& witness = platform::GameObject::Create("witness").Add<TouchWitness>();
    EXPECT_EQ(driver.Execute("touch 1 down 100 50")["ok"], true);
    driver.Execute("step 1");
    ASSERT_EQ(witness.seen.size(), 1u);
    EXPECT_EQ(witness.seen[0].position, platform::Vec2(100.f, 550.f)) << "from the bottom left";
    EXPECT_EQ(driver.Execute("key tab down")["ok"], true);
    EXPECT_EQ(driver.Execute("clock 3600")["ok"], true);

    for (const char* bad :
         {"", "jump", "step", "step x", "step -1", "touch 1 poke 0 0", "key space down", "clock soon"}) {
        const auto answer = driver.Execute(bad);
        EXPECT_EQ(answer["ok"], false) << bad;
        EXPECT_TRUE(answer["error"].is_string()) << bad;
    }
    EXPECT_EQ(driver.Execute("quit")["ok"], true);
    EXPECT_TRUE(driver.HasQuit());
    EXPECT_EQ(driver.Execute("state")["ok"], false);
}

}  // namespace
}  // namespace test
