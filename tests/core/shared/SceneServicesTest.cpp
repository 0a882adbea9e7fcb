/*
 * Checks how scene-bound services and object pools find, keep and drop their objects. One fixture
 * adds services to game objects, loads an empty scene and looks at which instance is left; the
 * other spawns from a template beneath a storage object, despawns and spawns again. The tests step
 * the world before they check that an object is gone, and ask a Ref for the answer. Shared waits
 * and a plain value pool are covered at the end.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/shared/EventBroker.h"
#include "core/shared/ObjectPooling.h"
#include "core/shared/PrefabStorage.h"
#include "core/shared/SimplePool.h"
#include "core/shared/Singleton.h"
#include "core/shared/Yielders.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "support/WorldTest.h"

namespace game {
namespace {

/// A service with a template resource that keeps a found instance across loads.
class KeptService : public Singleton<KeptService> {
public:
    // The path has to equal the name under which the fixture registers the template, or Instance()
    // would answer null as it does for UnbuiltService.
    static constexpr SingletonAttribute kSingleton{"Services/KeptService", true};
    int awakenings = 0;
    bool IsDuplicate() const { return isDestroy; }

protected:
    void OnAwake() override { ++awakenings; }
};

/// A service that is only ever found.
class FoundService : public Singleton<FoundService> {};

/// A service whose template is missing from the resources.
class UnbuiltService : public Singleton<UnbuiltService> {
public:
    static constexpr SingletonAttribute kSingleton{"Services/Nowhere", true};
};

class SceneServicesTest : public test::WorldTest {
protected:
    SceneServicesTest() {
        // Registered before the test body runs, so that Instance() can build a KeptService in a
        // world where none was placed.
        platform::resources::Register(
            platform::Template("Services/KeptService", [](platform::GameObject& root) { root.Add<KeptService>(); }));
        level = platform::Scenes().AddToBuild("Level", [](platform::Scene&) {});
    }

    /// Loads an empty scene alone, as a level change from the splash does.
    void LoadAlone() {
        platform::Scenes().Load(level, platform::LoadMode::Single);
        // The steps let the load run, so callers can look at what survived as soon as this
        // returns.
        Step(2);
    }

    int level = 0;
};

// The second instance is marked while it is being added, yet it exists until the next step. The
// first stays current throughout and outlives a load that replaces the scene.
TEST_F(SceneServicesTest, FirstFoundInstanceStaysAndSurvivesLoadsWhileLaterOnesGo) {
    KeptService& first = platform::GameObject::Create("One").Add<KeptService>();
    KeptService& second = platform::GameObject::Create("Two").Add<KeptService>();
    EXPECT_FALSE(first.IsDuplicate());
    EXPECT_TRUE(second.IsDuplicate());
    EXPECT_EQ(second.awakenings, 1);  // the hook runs for a duplicate as well
    EXPECT_EQ(KeptService::Instance(), &first);
    // After the step the plain reference may dangle, so only the Ref is asked whether the
    // duplicate has gone.
    const platform::Ref<KeptService> duplicate = &second;
    Step();
    EXPECT_FALSE(duplicate);

    LoadAlone();
    EXPECT_FALSE(first.IsDestroyed());
    EXPECT_EQ(KeptService::Instance(), &first);
    EXPECT_TRUE(KeptService::Instantiated());
}

// Unlike a placed instance, one built on demand does not outlive the load, although the attribute
// is the same. The next Instance() call builds another, so a pointer from before a load must not
// be kept.
TEST_F(SceneServicesTest, MissingServiceIsBuiltFromItsTemplateAndGoesWithTheNextLoad) {
    KeptService* built = KeptService::Instance();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->Node().name, "KeptService");
    EXPECT_EQ(KeptService::Instance(), built);
    platform::Ref<KeptService> handle = built;

    LoadAlone();
    EXPECT_FALSE(handle);
    KeptService* again = KeptService::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(platform::Ref<KeptService>(again), handle);
}

// FoundService declares no attribute and UnbuiltService names an unregistered template, so both
// answer null and callers have to allow for that. The null is not final: an instance placed later
// is found, and once it is destroyed the answer is null again.
TEST_F(SceneServicesTest, ServiceWithoutTemplateIsNoneUntilOneIsPlaced) {
    EXPECT_EQ(FoundService::Instance(), nullptr);
    EXPECT_EQ(UnbuiltService::Instance(), nullptr);
    EXPECT_FALSE(FoundService::Instantiated());
    FoundService& placed = platform::GameObject::Create("Placed").Add<FoundService>();
    EXPECT_EQ(FoundService::Instance(), &placed);
    platform::Destroy(placed.Node());
    Step();
    EXPECT_FALSE(FoundService::Instantiated());
    EXPECT_EQ(FoundService::Instance(), nullptr);
}

TEST_F(SceneServicesTest, EventHubKeepsItsFirstInstanceAndALevelLoadClearsOnlyItsLevelEvents) {
    EventBroker& hub = platform::GameObject::Create("Hub").Add<EventBroker>();
    // The Ref is to the game object, so the check below shows that a duplicate hub takes its whole
    // node with it.
    const platform::Ref<platform::GameObject> duplicate = &platform::GameObject::Create("Hub2");
    duplicate->Add<EventBroker>();
    Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(EventBroker::Instance(), &hub);

    int letters = 0, radarOpen = 0, radarClose = 0, exits = 0;
    hub.OnLetterCollected.Add([&] { ++letters; });
    hub.OnOpenBigRadar.Add([&] { ++radarOpen; });
    hub.OnCloseBigRadar.Add([&] { ++radarClose; });
    hub.OnExitIngameState.Add([&] { ++exits; });
    hub.OnCombat.Add([](Character&, Character&) {});
    // The count is not the hub's own, so it is compared with an earlier reading instead of a fixed
    // number.
    const size_t before = platform::EventBase::ListenerCount();

    hub.RemoveAllListeners();
    // Five listeners were added and three go: both radar ones and the combat one. The letter and
    // exit listeners stay, as their counts of 1 below show.
    EXPECT_EQ(platform::EventBase::ListenerCount(), before - 3);
    hub.EmitLetterCollectedEvent();
    hub.EmitOpenBigRadar();
    hub.EmitCloseBigRadar();
    hub.EmitExitIngameState();
    EXPECT_EQ(letters, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(radarOpen + radarClose, 0);
}

class PoolTest : public test::WorldTest {
protected:
    PoolTest() : storage(platform::GameObject::Create("Storage").Add<PrefabStorage>()) {}

    PrefabStorage& storage;
    const platform::Template prefab{"Crate", [](platform::GameObject&) {}};
};

// Since a is despawned before b, a is handed out first and b second: despite the name
// GetStackCount, the idle objects form a queue. A reused object is active again and takes the new
// position.
TEST_F(PoolTest, IdleObjectsComeBackFirstInFirstOutAndWaitUnderTheRegistry) {
    platform::GameObject& a = SimplePool::Spawn(prefab, platform::Vec3(1.f, 2.f, 3.f), platform::Quat(1, 0, 0, 0));
    platform::GameObject& b = SimplePool::Spawn(prefab);
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.Position(), platform::Vec3(1.f, 2.f, 3.f));
    EXPECT_TRUE(a.IsBelow(storage.Node()));
    EXPECT_NE(a.Get<PoolMember>(), nullptr);

    // Detached first, so that the later IsBelow check passes only if Despawn puts the object back
    // under the registry.
    a.SetParent(nullptr);
    SimplePool::Despawn(a);
    SimplePool::Despawn(b);
    EXPECT_FALSE(a.IsActiveSelf());
    EXPECT_TRUE(a.IsBelow(storage.Node()));
    EXPECT_EQ(SimplePool::GetStackCount(prefab), 2u);

    const platform::Vec3 there(5.f, 0.f, -1.f);
    platform::GameObject& next = SimplePool::Spawn(prefab, there, platform::Quat(1, 0, 0, 0));
    EXPECT_EQ(&next, &a);
    EXPECT_TRUE(next.IsActiveSelf());
    EXPECT_EQ(next.Position(), there);
    EXPECT_EQ(&SimplePool::Spawn(prefab), &b);
    EXPECT_EQ(SimplePool::GetStackCount(prefab), 0u);
    EXPECT_EQ(SimplePool::GetStackCount(platform::Template("Other", [](platform::GameObject&) {})), 0u);
}

TEST_F(PoolTest, DestroyedIdleObjectIsSkippedAndAnInactiveOneStaysInactive) {
    platform::GameObject& idle = SimplePool::Spawn(prefab, false);
    EXPECT_FALSE(idle.IsActiveSelf());
    SimplePool::Despawn(idle);
    EXPECT_FALSE(idle.IsActiveSelf());
    EXPECT_EQ(SimplePool::GetStackCount(prefab), 1u);

    platform::Ref<platform::GameObject> gone = &idle;
    // The object dies while it is idle in the pool. Spawn must pass over it and make a new one,
    // and the count of 0 afterwards shows that no dead entry is left waiting.
    platform::Destroy(idle);  // as when its level scene is unloaded
    Step();
    platform::GameObject& fresh = SimplePool::Spawn(prefab);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(fresh.IsDestroyed());
    EXPECT_EQ(SimplePool::GetStackCount(prefab), 0u);
}

// Despawn needs a pool to return the object to. The stranger never had one, and the pooled
// object's was cleared while it was out, so both are destroyed instead of kept idle.
TEST_F(PoolTest, ObjectsWithoutALivingPoolAreDestroyedOnDespawn) {
    const platform::Ref<platform::GameObject> stranger = &platform::GameObject::Create("Stranger");
    SimplePool::Despawn(*stranger);
    const platform::Ref<platform::GameObject> pooled = &SimplePool::Spawn(prefab);
    SimplePool::ClearPool();
    SimplePool::Despawn(*pooled);
    Step();
    EXPECT_FALSE(stranger);
    EXPECT_FALSE(pooled);

    SimplePool::Preload(prefab, 3);
    EXPECT_EQ(SimplePool::GetStackCount(prefab), 3u);
    SimplePool::ClearAllPoolType(prefab);
    EXPECT_EQ(SimplePool::GetStackCount(prefab), 0u);
}

// This reverses the rule of the services above, where the first instance stays: a later registry
// takes over at once.
TEST_F(PoolTest, NewestRegistryIsTheOneInForce) {
    EXPECT_EQ(PrefabStorage::Instance(), &storage);
    EXPECT_FALSE(storage.FXObjectBreak());
    PrefabStorage& newer = platform::GameObject::Create("Storage2").Add<PrefabStorage>();
    EXPECT_EQ(PrefabStorage::Instance(), &newer);
    // With one entry in the list the answer can only be that entry; with none it tests false.
    newer.fxObjectsBreak = {prefab};
    EXPECT_EQ(newer.FXObjectBreak(), prefab);
}

TEST_F(SceneServicesTest, WaitsAreSharedByDurationRoundedToHundredths) {
    EXPECT_EQ(&Yielders::Get(0.125f), &Yielders::Get(0.12f));
    EXPECT_FLOAT_EQ(Yielders::Get(0.125f).seconds, 0.12f);
    EXPECT_FLOAT_EQ(Yielders::Get(0.135f).seconds, 0.14f);
    EXPECT_FLOAT_EQ(Yielders::Get(2.f).seconds, 2.f);
    EXPECT_NE(&Yielders::Get(0.13f), &Yielders::Get(0.14f));
    EXPECT_EQ(Yielders::Get(1.f).kind, platform::Wait::Kind::GameSeconds);
}

TEST(ObjectPoolingTest, TheLastStoredComesFirstAndTheNullTestAnswersTheOppositeOfItsName) {
    ObjectPooling<int> pool(4);
    EXPECT_FALSE(pool.IsStackPoolNull()) << "empty";
    // The 4 given to the constructor stores nothing: a fresh pool has no value to hand out.
    EXPECT_EQ(pool.New(), std::nullopt);
    pool.Store(1);
    pool.Store(2);
    EXPECT_TRUE(pool.IsStackPoolNull()) << "holding objects";
    // Last in, first out, the opposite of SimplePool's order. The value handed out leaves the
    // pool, so one remains.
    EXPECT_EQ(pool.New(), 2);
    EXPECT_EQ(pool.Count(), 1u);
    pool.RemovePool();
    EXPECT_EQ(pool.Count(), 0u);
}

}  // namespace
}  // namespace game
