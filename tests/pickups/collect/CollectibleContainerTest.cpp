/*
 * Checks how pickups are pooled, taken and respawned, with a game manager that supplies the pool
 * and templates for a gold and a key kind. Pickups come from GetCollectible, change state through
 * GetCollected, and go back through ReturnCollectible, which disables them. The letter test
 * bypasses the pool and builds its pickup by hand, since no template covers that kind.
 */
#include <memory>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "characters/Character.h"
#include "characters/Health.h"
#include "core/data/PlayerDataManager.h"
#include "core/flow/GameManager.h"
#include "core/shared/EventBroker.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleContainer.h"
#include "pickups/collect/CollectibleParameter.h"
#include "pickups/collect/Collector.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "support/WorldTest.h"
#include "weapons/CharacterWeaponManager.h"

namespace {

using game::Collectible;
using game::CollectibleParameter;
using game::CollectibleType;

// Builds a kind holding one resource: amount 1, a time of -1 for a lasting grant, and stack limit
// 0 for no limit. Each call makes a new parameter object, so tests that need the same kind must
// share the pointer or copy the value.
std::shared_ptr<CollectibleParameter> Kind(CollectibleType type, bool canRespawn = false, float respawnTime = 0.f) {
    auto kind = std::make_shared<CollectibleParameter>();
    kind->containedResourses.push_back({type, 1.f, -1.f, 0});
    kind->canRespawn = canRespawn;
    kind->respawnTime = respawnTime;
    return kind;
}

class CollectibleContainerTest : public test::WorldTest {
protected:
    CollectibleContainerTest() {
        platform::GameObject::Create("data").Add<game::PlayerDataManager>();
        platform::GameObject& object = platform::GameObject::Create("game");
        // The manager is kept inactive while its template lists are filled, so they are complete
        // when it activates.
        object.SetActive(false);
        root = &object.Add<game::GameManager>();
        root->characterPrefabs.emplace_back(
            platform::Template("body", [](platform::GameObject& body) { body.Add<game::Character>(); }));
        for (const auto& kind : {gold, respawningKey}) {
            // The lambda holds its own shared pointer to the kind, so pickups built from one
            // template share one parameter object. That is why the pool test can compare the
            // parameter with gold by pointer.
            root->collectiblePrefabs.emplace_back("pickup", [kind](platform::GameObject& pickup) {
                auto& collectible = pickup.Add<Collectible>();
                collectible.parameter = kind;
                collectible.model = &pickup.CreateChild("model");
                collectible.collider = &pickup.Add<platform::SphereCollider>();
            });
        }
        object.SetActive(true);
        root->SetEnabled(false);  // the pool alone: no level is loaded
    }

    game::CollectibleContainer& Pool() { return root->CollectiblePool(); }

    // These initialisers run before the constructor body, although they stand below it, so the
    // template loop there already sees both kinds.
    std::shared_ptr<CollectibleParameter> gold = Kind(CollectibleType::Gold);
    std::shared_ptr<CollectibleParameter> respawningKey = Kind(CollectibleType::Key, true, 2.f);
    game::GameManager* root = nullptr;
};

TEST_F(CollectibleContainerTest, AReturnedPickupIsReusedOnceForEveryEqualKind) {
    Collectible& first = Pool().GetCollectible(*gold, true);
    EXPECT_TRUE(first.Node().IsActiveSelf());
    EXPECT_EQ(first.parameter, gold);

    Pool().ReturnCollectible(first);
    Pool().ReturnCollectible(first);
    EXPECT_FALSE(first.Node().IsActiveSelf());

    // A changed copy at another address shows that the pool matches kinds by value, leaving this
    // flag out.
    CollectibleParameter playerOnly = *gold;
    playerOnly.isOnlyPlayer = true;
    Collectible& again = Pool().GetCollectible(playerOnly, false);
    EXPECT_EQ(&again, &first) << "the player-only flag is not part of the kind";
    EXPECT_FALSE(again.Node().IsActiveSelf());
    // The first pickup is still handed out here. Had the double return stored it twice, this call
    // would give the same object to a second holder.
    EXPECT_NE(&Pool().GetCollectible(*gold, true), &first) << "a pickup returned twice is kept once";
}

TEST_F(CollectibleContainerTest, AKindWithoutATemplateIsAnError) {
    // The fixture registers templates for gold and key, so a letter kind finds none.
    const auto unknown = Kind(CollectibleType::Letter);
    EXPECT_THAT([&] { Pool().GetCollectible(*unknown, true); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::StartsWith("Collectible prefab not found! ")));
}

TEST_F(CollectibleContainerTest, ATakenPickupHidesAndComesBackAfterItsRespawnTime) {
    Collectible& key = Pool().GetCollectible(*respawningKey, true);
    key.Respawn();
    ASSERT_TRUE(key.IsAlive());
    int disappeared = 0;
    key.OnDisappear.Add([&](Collectible&) { ++disappeared; });

    key.GetCollected(nullptr);
    EXPECT_FALSE(key.IsAlive());
    EXPECT_FALSE(key.collider->IsEnabled());
    EXPECT_EQ(disappeared, 0) << "taken by nobody: nothing is raised";
    // The respawn time is 2 s: at 1.5 s the key is still gone, at 2.5 s it is back with its
    // collider on.
    StepSeconds(1.5f);
    EXPECT_FALSE(key.IsAlive());
    StepSeconds(1.f);
    EXPECT_TRUE(key.IsAlive());
    EXPECT_TRUE(key.collider->IsEnabled());

    // Taking the key again starts a second 2 s respawn, which the return must cancel. The 3 s wait
    // would otherwise bring a pooled pickup back to life.
    key.GetCollected(nullptr);
    Pool().ReturnCollectible(key);
    EXPECT_EQ(disappeared, 1) << "returning disables it";
    StepSeconds(3.f);
    EXPECT_FALSE(key.IsAlive()) << "the pending respawn went with it";
}

TEST_F(CollectibleContainerTest, ALetterActsThroughTheSideQuestWhenThePlayerTakesIt) {
    auto& broker = platform::GameObject::Create("events").Add<game::EventBroker>();
    int letters = 0;
    broker.OnLetterCollected.Add([&] { ++letters; });
    platform::GameObject& bodyObject = platform::GameObject::Create("body");
    bodyObject.SetActive(false);
    bodyObject.Add<game::Health>();
    bodyObject.Add<platform::CharacterController>();
    bodyObject.Add<game::CharacterWeaponManager>();
    auto& body = bodyObject.Add<game::Character>();
    bodyObject.SetActive(true);

    struct Case {
        bool isPlayer;
        int letters;
        int disappeared;
    };
    // A player's pickup raises the broker event and leaves OnDisappear silent; another character's
    // does the reverse. Both end with the letter not alive.
    for (const Case c : {Case{true, 1, 0}, Case{false, 0, 1}}) {
        letters = 0;
        body.SetIsPlayer(c.isPlayer);
        platform::GameObject& object = platform::GameObject::Create("letter");
        auto& letter = object.Add<Collectible>();
        letter.parameter = Kind(CollectibleType::Letter);
        letter.model = &object.CreateChild("model");
        // The listener refers to this local by reference, so the letter has to be destroyed before
        // the pass ends and the counter goes out of scope.
        int disappeared = 0;
        letter.OnDisappear.Add([&](Collectible&) { ++disappeared; });
        letter.GetCollected(&body.GetCollector());
        EXPECT_EQ(letters, c.letters) << c.isPlayer;
        EXPECT_EQ(disappeared, c.disappeared) << c.isPlayer;
        EXPECT_FALSE(letter.IsAlive());
        platform::DestroyImmediate(object);  // its listener counts into this pass only
    }
}

}  // namespace
