/*
 * Follows components through their hooks as objects are created, activated, moved, disabled and
 * destroyed. Probes write each hook into one shared log and can act from inside it; a test makes a
 * change, steps frames where the change needs them, and takes the log to compare the exact order.
 * Activation and enabling call their hooks at once, Start and the updates wait for a frame, and a
 * plain Destroy waits for the end of one.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "platform/scene/Log.h"
#include "platform/scene/Probe.h"
#include "platform/scene/SceneManager.h"
#include "support/WorldTest.h"

namespace test {
namespace {

using platform::GameObject;
using platform::Ref;
using platform::Scenes;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public WorldTest {
protected:
    // The log is static, so entries from an earlier test, or from the end of its application, must
    // be dropped.
    LifecycleTest() { log.clear(); }

    Probe& AddProbe(GameObject& object, const std::string& name) { return object.Add<Probe>(name, log); }
    // Leaves the log empty, so that each comparison sees just the hooks since the last one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    // Outlives the application, whose end still runs hooks.
    static inline std::vector<std::string> log;
};

TEST_F(LifecycleTest, SceneActivationRunsHooksInBuildOrderAndStartsBeforeTheFirstUpdate) {
    const int index = Scenes().AddToBuild("level", [&](platform::Scene& scene) {
        GameObject& a = scene.Create("a");
        AddProbe(a, "a");
        AddProbe(a.CreateChild("a1"), "a1");
        AddProbe(scene.Create("b"), "b");
        EXPECT_THAT(log, IsEmpty()) << "no hook runs while the scene is being wired";
    });
    Scenes().Load(index, platform::LoadMode::Additive);
    // Each object gets Awake and OnEnable together, a parent before its child, but all Starts are
    // done before the first Update.
    Step();
    EXPECT_THAT(Take(), ElementsAre("a:Awake", "a:OnEnable", "a1:Awake", "a1:OnEnable", "b:Awake", "b:OnEnable",
                                    "a:Start", "a1:Start", "b:Start", "a:Update", "a1:Update", "b:Update",
                                    "a:LateUpdate", "a1:LateUpdate", "b:LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivationAndNeverAwokenOnesGetNoOnDestroy) {
    GameObject& sleeper = GameObject::Create("sleeper");
    // Switched off before the probe is added, because adding a component to an active object
    // awakens it at once.
    sleeper.SetActive(false);
    AddProbe(sleeper, "s");
    GameObject& never = GameObject::Create("never");
    never.SetActive(false);
    AddProbe(never, "n");
    Step();
    EXPECT_THAT(Take(), IsEmpty());

    sleeper.SetActive(true);
    // No frame was stepped, so activation itself ran these two; Start waits for the next frame.
    EXPECT_THAT(Take(), ElementsAre("s:Awake", "s:OnEnable"));
    Step();
    sleeper.SetActive(false);
    // Coming back runs OnEnable again, but neither Awake nor Start, which a component gets once.
    sleeper.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("s:Start", "s:Update", "s:LateUpdate", "s:OnDisable", "s:OnEnable"));

    platform::Destroy(sleeper);
    platform::Destroy(never);
    Step();
    // The destroyed sleeper still gets a full frame. The other object was never awake, so it ends
    // without a word.
    EXPECT_THAT(Take(), ElementsAre("s:Update", "s:LateUpdate", "s:OnDisable", "s:OnDestroy"));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject& doomed = GameObject::Create("doomed");
    Probe& probe = AddProbe(doomed, "d");
    AddProbe(doomed.CreateChild("child"), "c");
    Step();
    Take();
    // A Ref turns false once its object is gone, where a plain reference would dangle.
    const Ref<GameObject> handle(doomed);
    probe.onUpdate = [&](Probe& self) {
        platform::Destroy(self.Node());
        EXPECT_TRUE(handle) << "still readable until the end of the frame";
    };
    Step();
    EXPECT_FALSE(handle);
    // The child goes on updating after its parent was destroyed, and the whole tree is disabled
    // before any of it gets OnDestroy.
    EXPECT_THAT(Take(), ElementsAre("d:Update", "c:Update", "d:LateUpdate", "c:LateUpdate", "d:OnDisable",
                                    "c:OnDisable", "d:OnDestroy", "c:OnDestroy"));
    EXPECT_EQ(Scenes().Main().RootCount(), 0u);
}

TEST_F(LifecycleTest, CallbacksMayCreateMoveAndDestroyObjects) {
    GameObject& maker = GameObject::Create("maker");
    Probe& probe = AddProbe(maker, "m");
    GameObject& holder = GameObject::Create("holder");
    holder.SetActive(false);
    Step();
    Take();

    Ref<GameObject> made;
    probe.onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        GameObject& fresh = GameObject::Create("fresh");
        made = fresh;
        Probe& inner = AddProbe(fresh, "f");
        // The holder is inactive, so the move disables the fresh object inside its own Start, and
        // it gets no LateUpdate.
        inner.onStart = [&](Probe& started) { started.Node().SetParent(&holder); };
        // Destroying itself at once from its own hook leaves the stack above it safe.
        Probe& gone = AddProbe(GameObject::Create("gone"), "g");
        gone.onStart = [](Probe& started) { platform::DestroyImmediate(started.Node()); };
    };
    Step();
    // Awake and OnEnable run inside the maker's Update, while both Starts come after it but still
    // in this frame. DestroyImmediate ends its object on the spot, ahead of the maker's
    // LateUpdate.
    EXPECT_THAT(Take(), ElementsAre("m:Update", "f:Awake", "f:OnEnable", "g:Awake", "g:OnEnable", "f:Start",
                                    "f:OnDisable", "g:Start", "g:OnDisable", "g:OnDestroy", "m:LateUpdate"));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Parent(), &holder);
    // The maker and the holder remain as roots: the fresh object is now a child and the other is
    // gone.
    EXPECT_EQ(Scenes().Main().RootCount(), 2u);
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsHooksButNotItsObject) {
    GameObject& object = GameObject::Create("object");
    Probe& probe = AddProbe(object, "p");
    AddProbe(object, "q");
    Step();
    Take();
    probe.SetEnabled(false);
    EXPECT_FALSE(probe.IsActiveAndEnabled());
    Step();
    // Enabling writes OnEnable at once, and the probe then takes its old place ahead of its
    // neighbour.
    probe.SetEnabled(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("p:OnDisable", "q:Update", "q:LateUpdate", "p:OnEnable", "p:Update", "q:Update",
                                    "p:LateUpdate", "q:LateUpdate"));
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyItsCallAndIsWrittenDown) {
    // Switching the log off stops neither the count of exceptions nor the writing of errors.log,
    // both checked below.
    platform::Log::SetEnabled(false);
    GameObject& object = GameObject::Create("object");
    Probe& thrower = AddProbe(object, "t");
    thrower.onUpdate = [](Probe&) { throw std::runtime_error("kaboom"); };
    AddProbe(object, "next");
    // The thrower is not disabled by its first failure, so two frames give two exceptions.
    Step(2);
    expectedExceptions = 2;
    EXPECT_EQ(platform::Log::ExceptionCount(), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "next:Update"), 2);
    std::ifstream file(dataFolder.Path() / "errors.log");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_THAT(text.str(), ::testing::HasSubstr("kaboom"));
}

TEST_F(LifecycleTest, ComponentsUpdateInTheOrderOfCreationWhateverTheirPlace) {
    GameObject& late = GameObject::Create("late");
    late.SetActive(false);
    AddProbe(late, "first");
    GameObject& early = GameObject::Create("early");
    AddProbe(early, "second");
    Step();
    // Awake later than the other but created before it, this probe still updates first.
    late.SetActive(true);
    Take();
    Step();
    EXPECT_THAT(Take(),
                ElementsAre("first:Start", "first:Update", "second:Update", "first:LateUpdate", "second:LateUpdate"));
}

TEST_F(LifecycleTest, ReparentingRunsHooksOnlyWhenActivityChanges) {
    GameObject& awake = GameObject::Create("awake");
    GameObject& asleep = GameObject::Create("asleep");
    asleep.SetActive(false);
    GameObject& mover = awake.CreateChild("mover", {1.f, 0.f, 0.f});
    // The mover sits 1 from its parent, so moving the parent to 5 puts it at 6 in the world, the
    // pose that each later move must keep.
    awake.SetLocalPosition({5.f, 0.f, 0.f});
    AddProbe(mover, "m");
    Step();
    Take();
    mover.SetParent(&asleep);
    mover.SetParent(&awake);
    // From an active parent to the root, the mover stays active, so three moves give just two
    // hooks.
    mover.SetParent(nullptr);
    EXPECT_THAT(Take(), ElementsAre("m:OnDisable", "m:OnEnable"));
    EXPECT_EQ(mover.Parent(), nullptr);
    EXPECT_EQ(mover.GetScene(), &Scenes().Main());
    EXPECT_FLOAT_EQ(mover.Position().x, 6.f) << "moving keeps the world pose";
    EXPECT_THROW(awake.SetParent(&awake), std::logic_error);
}

/// A platform component, which joins its system ahead of the hooks.
class SystemProbe : public Probe {
public:
    using Probe::Probe;

private:
    // Written straight to the log and not through an action, so these two can be observed but not
    // acted in.
    void OnEnterWorld() override { log.push_back(name + ":Enter"); }
    void OnLeaveWorld() override { log.push_back(name + ":Leave"); }
};

TEST_F(LifecycleTest, PlatformComponentsJoinBeforeAnyHookAndLeaveAfterTheLast) {
    GameObject& top = GameObject::Create("top");
    top.SetActive(false);
    top.Add<SystemProbe>("a", log);
    top.CreateChild("child").Add<SystemProbe>("b", log);
    // The whole tree enters before the first Awake, so a hook may count on every platform
    // component in it. On the way out, all OnDisable hooks run before the first one leaves.
    top.SetActive(true);
    top.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("a:Enter", "b:Enter", "a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable",
                                    "a:OnDisable", "b:OnDisable", "a:Leave", "b:Leave"));
}

TEST_F(LifecycleTest, ADestroyedComponentLeavesAtTheEndOfTheFrame) {
    GameObject& object = GameObject::Create("object");
    Probe& probe = AddProbe(object, "p");
    Step();
    Take();
    platform::Destroy(probe);
    // The component can still be found until the frame ends; after that only the object is left.
    EXPECT_EQ(object.Get<Probe>(), &probe);
    Step();
    EXPECT_THAT(Take(), ElementsAre("p:Update", "p:LateUpdate", "p:OnDisable", "p:OnDestroy"));
    EXPECT_EQ(object.Get<Probe>(), nullptr);
    EXPECT_FALSE(object.IsDestroyed());
}

}  // namespace
}  // namespace test
