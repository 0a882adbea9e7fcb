/*
 * Checks how props break, what they drop and how fire spots burn, on a level with a floor and
 * pickup templates. Props are assembled in code, broken with a hit point and then stepped through
 * simulated time, while the pieces, the prop's state and the level's list of pickups are read
 * back. That list is shared by everything in a test, so tests that break several props clear it
 * between them. The angle tests let the pickups land first and then measure their directions from
 * the back of the prop.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "core/data/DataLevel.h"
#include "core/util/VectorUlti.h"
#include "pickups/collect/Collectible.h"
#include "pickups/collect/CollectibleParameter.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/HazardWorld.h"
#include "weapons/breakable/BreakableObject.h"
#include "weapons/breakable/Chest.h"
#include "weapons/breakable/Fire.h"

namespace {

using platform::Vec3;

// Makes a drop that holds a single entry. The pointer is shared between the props that drop it and
// the pickup templates below, so one object can describe many pickups.
std::shared_ptr<game::CollectibleParameter> Kind(game::CollectibleType type, float amount = 1.f) {
    auto kind = std::make_shared<game::CollectibleParameter>();
    kind->containedResourses.push_back({.collectibleType = type, .amount = amount});
    return kind;
}

/// A level on a wide floor, with pickup templates for coins and the key.
class BreakableObjectTest : public test::HazardWorld {
protected:
    // The coin and key members have their initializers run before this body, although they are
    // declared further down, so both are ready to be captured here. Each template keeps its own
    // shared copy of the pointer.
    BreakableObjectTest() {
        for (const auto& kind : {coin, key}) {
            root->collectiblePrefabs.emplace_back("pickup", [kind](platform::GameObject& pickup) {
                auto& collectible = pickup.Add<game::Collectible>();
                collectible.parameter = kind;
                collectible.model = &pickup.CreateChild("model");
            });
        }
        Level(game::Role::Swordsman);
        Floor(80.f);
        Step();
    }

    /// A prop of two pieces at `at`, facing +z, whose hooks have run.
    template <class Kind = game::BreakableObject>
    Kind& Prop(const Vec3& at, std::vector<std::shared_ptr<game::CollectibleParameter>> drops = {}) {
        platform::GameObject& object = platform::GameObject::Create("prop");
        // The object stays inactive while its parts are added and its fields are filled.
        // Activating it at the end lets the hooks see a complete prop; with an active object they
        // could run before the collider and the pieces are assigned.
        object.SetActive(false);
        object.SetPosition(at);
        auto& prop = object.Add<Kind>();
        prop.boxCollider = &object.Add<platform::BoxCollider>(Vec3(2.f));
        prop.navMeshObstacle = &object.Add<platform::NavMeshObstacle>();
        prop.audioSource = &object.Add<platform::AudioSource>();
        prop.breakingPosition = &object.CreateChild("breaking");
        // The pieces start kinematic, so they rest in place until the break. The loop order makes
        // pieces[1] the one at x = 0.5, which the tests compare with its resting place.
        for (const float x : {-0.5f, 0.5f}) {
            platform::GameObject& piece = object.CreateChild("piece", {x, 1.f, 0.f});
            piece.Add<platform::BoxCollider>(Vec3(0.9f));
            auto& body = piece.Add<platform::Rigidbody>();
            body.SetKinematic(true);
            prop.pieces.emplace_back(&body);
        }
        prop.collectibleParameters = std::move(drops);
        object.SetActive(true);
        return prop;
    }

    /// Degrees on the ground plane from the prop's back to each pickup that it dropped, once they have landed.
    std::vector<float> LandingAngles(const platform::GameObject& prop) {
        // Pickups are still flying just after the break, so their directions and the distance of 5
        // mean something only after this wait.
        StepSeconds(1.2f);
        std::vector<float> angles;
        for (const auto& entry : level->Collectibles()) {
            const Vec3 to = entry->Node().Position() - prop.Position();
            EXPECT_NEAR(std::hypot(to.x, to.z), 5.f, 0.05f) << "pickups land 5 from the prop";
            // 0 at the back (the prop faces +z), counted the way the game's angles turn.
            float angle =
                game::VectorUlti::GetAngleFromVector(to) - game::VectorUlti::GetAngleFromVector(-platform::kForward);
            while (angle < -0.01f) angle += 360.f;
            while (angle >= 359.99f) angle -= 360.f;
            angles.push_back(angle);
        }
        return angles;
    }

    std::shared_ptr<game::CollectibleParameter> coin = Kind(game::CollectibleType::Gold);
    std::shared_ptr<game::CollectibleParameter> key = Kind(game::CollectibleType::Key);
};

TEST_F(BreakableObjectTest, BreakingBlowsThePiecesApartOnceUntilThePropIsEnabledAgain) {
    game::BreakableObject& prop = Prop({0.f, 0.f, 0.f});
    const Vec3 restPiece = prop.pieces[1]->Node().LocalPosition();
    ASSERT_TRUE(prop.IsIntact());
    // The box is 2 high around the prop's origin, so its underside is at y = -1. The hit's x and z
    // are kept and its height of 1.5 is replaced by that -1.
    prop.Break({0.4f, 1.5f, 0.3f});
    EXPECT_FALSE(prop.IsIntact());
    EXPECT_FALSE(prop.navMeshObstacle->IsEnabled());
    // The push comes from the prop's underside below the hit.
    EXPECT_EQ(prop.breakingPosition->Position(), Vec3(0.4f, -1.f, 0.3f));
    for (const auto& piece : prop.pieces) {
        EXPECT_EQ(piece->Node().Layer(), game::layers::kBrokenPiece);
        EXPECT_FALSE(piece->IsKinematic());
    }
    StepSeconds(0.5f);
    EXPECT_GT(platform::Distance(prop.pieces[1]->Node().LocalPosition(), restPiece), 0.1f) << "the pieces flew";
    prop.Break({0.f, 0.f, 0.f});
    EXPECT_EQ(prop.breakingPosition->Position(), Vec3(0.f, -1.f, 0.f)) << "a broken prop only moves its point";
    // After three seconds the pieces shrink away over one and a half.
    StepSeconds(2.4f);
    EXPECT_GT(prop.pieces[0]->Node().LocalScale().x, 0.99f);
    // So far 0.5 + 2.4 = 2.9 s have passed since the break, just short of the shrink. Another 1.7
    // s makes 4.6 s, just past its end at 3 + 1.5 = 4.5 s.
    StepSeconds(1.7f);
    EXPECT_LT(prop.pieces[0]->Node().LocalScale().x, 0.01f);
    EXPECT_TRUE(prop.pieces[0]->IsKinematic());

    // Switching the object off and on is what restores a prop: its pieces return to their resting
    // place, full size and kinematic state.
    prop.Node().SetActive(false);
    prop.Node().SetActive(true);
    EXPECT_TRUE(prop.IsIntact());
    EXPECT_TRUE(prop.navMeshObstacle->IsEnabled());
    EXPECT_EQ(prop.pieces[1]->Node().LocalPosition(), restPiece);
    EXPECT_EQ(prop.pieces[1]->Node().LocalScale(), Vec3(1.f));
    EXPECT_TRUE(prop.pieces[1]->IsKinematic());
    // Two seconds outlast a whole shrink of 1.5 s, so one still running would show in the scale.
    StepSeconds(2.f);
    EXPECT_EQ(prop.pieces[1]->Node().LocalScale(), Vec3(1.f)) << "the old shrink was stopped";
    prop.Break({0.f, 0.f, 0.f});
    EXPECT_FALSE(prop.IsIntact()) << "it breaks again";
}

TEST_F(BreakableObjectTest, AChestBurstsFromItsOwnPointAndKeepsItsPieces) {
    game::Chest& chest = Prop<game::Chest>({0.f, 0.f, 0.f});
    chest.breakingPosition->SetPosition({0.f, 0.5f, 0.f});
    // The hit is well away from the chest's own point, so a point that followed the hit would be
    // noticed. The 5 s wait below exceeds the 4.5 s after which an ordinary prop's pieces are
    // gone.
    chest.Break({3.f, 1.f, 3.f});
    EXPECT_FALSE(chest.IsIntact());
    EXPECT_EQ(chest.breakingPosition->Position(), Vec3(0.f, 0.5f, 0.f));
    StepSeconds(5.f);
    EXPECT_EQ(chest.pieces[0]->Node().LocalScale(), Vec3(1.f));
}

TEST_F(BreakableObjectTest, PickupsScatterRoundThePropFromItsBackInWholeDegreeSteps) {
    const struct {
        int count;
        // The step is the whole part of 360 / count. For 7 pickups, 51.43 becomes 51, so the last
        // one lies at 6 * 51 = 306 degrees and the gap back to the start is 54.
        float step;
    } cases[] = {{4, 90.f}, {7, 51.f}};
    float x = -20.f;
    for (const auto& c : cases) {
        // LandingAngles reads the whole level's list, so pickups of the previous case must leave
        // it first.
        level->Collectibles().clear();
        game::BreakableObject& prop = Prop({x, 0.f, 0.f}, std::vector(size_t(c.count), coin));
        x += 30.f;
        prop.Break(prop.Node().Position());
        const std::vector<float> angles = LandingAngles(prop.Node());
        ASSERT_EQ(angles.size(), size_t(c.count));
        for (int i = 0; i < c.count; ++i) EXPECT_NEAR(angles[size_t(i)], c.step * float(i), 0.1f) << c.count;
    }
}

TEST_F(BreakableObjectTest, AFireSpotScattersItsGoldInRealDegreeStepsOnceItIsPutOut) {
    platform::GameObject& object = platform::GameObject::Create("fire");
    auto& fire = object.Add<game::Fire>();
    fire.goldParameter = coin;
    fire.goldAmount = 7;
    fire.chanceToBurstIntoFlames = 1.f;
    // Asking to put out a spot that is not burning must not start the countdown, and the start
    // time keeps its unlit value of -1.
    fire.SetIsBeingExtinguished(true);
    StepSeconds(5.f);
    EXPECT_FALSE(fire.IsBurning()) << "a dark spot does not roll by itself, nor is it put out";
    EXPECT_EQ(fire.StartTime(), -1.f);
    fire.TryBurstIntoFlames();
    ASSERT_TRUE(fire.IsBurning());
    fire.SetIsBeingExtinguished(true);
    // The two waits bracket one second of putting out: still burning at 0.9 s, out at 1.1 s. The
    // gold may appear only after that, hence the empty list in between.
    StepSeconds(0.9f);
    EXPECT_TRUE(fire.IsBurning());
    EXPECT_TRUE(level->Collectibles().empty());
    StepSeconds(0.2f);
    EXPECT_TRUE(fire.IsExtinguished());
    EXPECT_FALSE(fire.IsBurning());
    EXPECT_FALSE(fire.IsBeingExtinguished());
    const std::vector<float> angles = LandingAngles(object);
    ASSERT_EQ(angles.size(), 7u);
    // Here the step keeps its fraction: the last of seven lies at 6 * 51.43 = 308.57 degrees,
    // where whole-degree steps would give 306.
    for (size_t i = 0; i < angles.size(); ++i) EXPECT_NEAR(angles[i], 360.f / 7.f * float(i), 0.1f);
    StepSeconds(3.f);
    EXPECT_EQ(level->Collectibles().size(), 7u) << "the gold drops once";
}

TEST_F(BreakableObjectTest, AFireSpotRollsAgainEveryCheckIntervalOnceItHasRolledOnce) {
    platform::GameObject& object = platform::GameObject::Create("fire");
    auto& fire = object.Add<game::Fire>();
    fire.chanceToBurstIntoFlames = 0.f;
    // With a chance of 0 this roll is sure to fail, yet it starts the repeating rolls. The later
    // ones need no further call from outside.
    fire.TryBurstIntoFlames();
    EXPECT_FALSE(fire.IsBurning());
    EXPECT_FALSE(fire.CanBurstIntoFlames());
    StepSeconds(2.1f);
    // Its next roll is due; the rolls keep failing, and each resets the wait.
    EXPECT_FALSE(fire.CanBurstIntoFlames());
    fire.chanceToBurstIntoFlames = 1.f;
    // The chance is now 1, so the next roll that falls due within this wait must light the spot.
    StepSeconds(2.1f);
    EXPECT_TRUE(fire.IsBurning());
    EXPECT_GT(fire.StartTime(), 0.f);
}

TEST_F(BreakableObjectTest, TheKeyIsNotDroppedOnceTheLevelsKeyHasBeenTaken) {
    for (const bool isKeyCollected : {false, true}) {
        level->Collectibles().clear();
        root->GetDataLevel().isKeyCollected = isKeyCollected;
        game::BreakableObject& prop = Prop({isKeyCollected ? 20.f : -20.f, 0.f, 0.f}, {coin, key});
        prop.Break(prop.Node().Position());
        // The count is read without a step in between, because dropped pickups enter the level's
        // list during Break. With the key taken, only the coin is left.
        EXPECT_EQ(level->Collectibles().size(), isKeyCollected ? 1u : 2u) << isKeyCollected;
    }
    // A drop point with no walkable mesh within 15 is skipped.
    level->Collectibles().clear();
    // At x = 200 the prop is far beyond the floor, so a landing point 5 away from it still has no
    // mesh near enough.
    Prop({200.f, 0.f, 0.f}, {coin}).Break({});
    EXPECT_TRUE(level->Collectibles().empty());
}

}  // namespace
