/*
 * Drives the scene manager through whole frames and reads back the order in which scenes are
 * built, hooked and torn down. Scenes are registered with a build callback that logs and creates a
 * Probe, and the probes add their own hooks to the same log. Load and Unload only ask for a
 * change; Step runs the frame that carries it out. So each test checks the state around a Step and
 * compares the log's first entries.
 */
#include <gmock/gmock.h>

#include "platform/scene/Probe.h"
#include "platform/scene/SceneManager.h"
#include "support/WorldTest.h"

namespace test {
namespace {

using platform::GameObject;
using platform::LoadMode;
using platform::Scene;
using platform::Scenes;
using ::testing::ElementsAre;

class SceneManagerTest : public WorldTest {
protected:
    // The callback runs in a later frame, after this function has returned, so it holds its own
    // copy of the name. The result is the build index that Load takes.
    int AddScene(const std::string& name) {
        return Scenes().AddToBuild(name, [this, name](Scene& scene) {
            log.push_back("build " + name);
            scene.Create(name + " root").Add<Probe>(name, log);
        });
    }

    // The log is static and would otherwise still hold the hooks of the test before.
    SceneManagerTest() { log.clear(); }

    // Outlives the application, whose end still runs hooks.
    static inline std::vector<std::string> log;
};

TEST_F(SceneManagerTest, ASingleLoadFinishesNextFrameAfterTheOldSceneIsGone) {
    const int menu = AddScene("menu");
    const int level = AddScene("level");
    Scenes().Load(menu, LoadMode::Single);
    Step();
    GameObject& kept = GameObject::Create("kept");
    kept.Add<Probe>("kept", log);
    Scenes().KeepAcrossLoads(kept);
    int unloads = 0;
    Scenes().OnSceneUnloaded.Add([&] {
        ++unloads;
        log.push_back("unloaded");
    });
    // Drops the entries from loading the menu and creating the kept object, so that the log starts
    // with the level's load.
    log.clear();

    const platform::SceneLoad load = Scenes().Load(level, LoadMode::Single);
    EXPECT_FALSE(load.IsDone());
    EXPECT_EQ(Scenes().Main().Name(), "menu");
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(Scenes().Main().Name(), "level");
    EXPECT_EQ(Scenes().Main().BuildIndex(), level);
    EXPECT_EQ(Scenes().LoadedCount(), 1u);
    EXPECT_EQ(unloads, 1);
    // Only the first six entries are compared, so hooks that run later in the same frame do not
    // matter.
    EXPECT_THAT(std::vector(log.begin(), log.begin() + 6), ElementsAre("menu:OnDisable", "menu:OnDestroy", "unloaded",
                                                                       "build level", "level:Awake", "level:OnEnable"));
    EXPECT_EQ(Scenes().FindAll<Probe>().size(), 2u) << "the kept object survives";
    EXPECT_EQ(Scenes().FindAll<Probe>().front()->name, "kept");
}

TEST_F(SceneManagerTest, AdditiveLoadsAndUnloadsFinishInTheOrderAsked) {
    const int master = AddScene("master");
    const int first = AddScene("first");
    const int second = AddScene("second");
    Scenes().Load(master, LoadMode::Single);
    Step();
    Scenes().Load(first, LoadMode::Additive);
    Step();
    // Index 0 is the master scene, so the first additive scene is at 1. The reference is used
    // before the Step that unloads the scene.
    Scene& firstScene = Scenes().LoadedAt(1);
    log.clear();

    Scenes().Unload(firstScene);
    Scenes().Load(second, LoadMode::Additive);
    Step();
    EXPECT_THAT(std::vector(log.begin(), log.begin() + 3),
                ElementsAre("first:OnDisable", "first:OnDestroy", "build second"));
    ASSERT_EQ(Scenes().LoadedCount(), 2u);
    EXPECT_EQ(Scenes().LoadedAt(1).Name(), "second");
    EXPECT_EQ(Scenes().Main().Name(), "master");
    EXPECT_EQ(GameObject::Create("new root").GetScene(), &Scenes().Main()) << "new roots join the main scene";
    // Just three scenes were registered, so 7 is no build index, and the call itself throws
    // instead of a later frame.
    EXPECT_THROW(Scenes().Load(7, LoadMode::Additive), std::out_of_range);
}

TEST_F(SceneManagerTest, ALoadAskedForWhileLoadingWaitsForALaterFrame) {
    const int next = AddScene("next");
    const int first = Scenes().AddToBuild("first", [&](Scene& scene) {
        Probe& probe = scene.Create("loader").Add<Probe>("loader", log);
        // Asks for the second load from a hook that runs while the first scene is loading. The
        // next Step therefore ends with one scene, and the one after it with two.
        probe.onAwake = [next](Probe&) { Scenes().Load(next, LoadMode::Additive); };
    });
    Scenes().Load(first, LoadMode::Single);
    Step();
    EXPECT_EQ(Scenes().LoadedCount(), 1u);
    Step();
    EXPECT_EQ(Scenes().LoadedCount(), 2u);
}

}  // namespace
}  // namespace test
