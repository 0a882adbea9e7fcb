/*
 * Checks when triggers report colliders that enter, stay and leave, and that both sides of a
 * contact hear it. A TriggerLog on either object records the calls, and its summary folds repeated
 * stays into one, so the tests do not depend on the exact number of steps. Objects are mostly
 * placed by hand and kept kinematic, so the contacts follow from positions alone. The last test
 * runs through the ways a contact can end without anyone moving away.
 */
#include <gmock/gmock.h>

#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Time.h"

namespace {

using namespace platform;
using test::PhysicsTest;
using test::TriggerLog;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Carries its object along at a steady speed in every fixed step, as a projectile is.
class Flight : public Component {
public:
    explicit Flight(const Vec3& velocity) : velocity(velocity) {}

private:
    // Sets the position outright in each fixed step, so the body is given no velocity that would
    // tell how far it travels.
    void FixedUpdate() override { Node().SetPosition(Node().Position() + velocity * Time::FixedDelta()); }

    Vec3 velocity;
};

// A sphere without a body of its own. A test that needs a moving trigger adds the body itself.
GameObject& Trigger(const Vec3& position, float radius) {
    auto& object = GameObject::Create("trigger");
    object.SetPosition(position);
    object.Add<SphereCollider>(radius).SetTrigger(true);
    return object;
}

TEST_F(PhysicsTest, TriggerHearsBodiesAndControllersButNotStaticColliders) {
    auto& trigger = Trigger({}, 1.f);
    auto& log = trigger.Add<TriggerLog>();
    // Overlaps the trigger from the start and throughout the test. As neither of the two can move,
    // the pair must stay silent.
    Box({0.5f, 0.f, 0.f}, kOne).name = "wall";
    auto& crate = Box({0.f, 5.f, 0.f}, {0.5f, 0.5f, 0.5f});
    crate.name = "crate";
    auto& crateLog = crate.Add<TriggerLog>();
    crate.Add<Rigidbody>().SetKinematic(true);
    auto& walker = GameObject::Create("walker");
    // At x = -0.5 with a radius of 0.3 the walker reaches to x = -0.2, so on its way along z it
    // passes clear of the wall, which begins at x = 0.
    walker.SetPosition({-0.5f, 0.f, 5.f});
    walker.Add<CharacterController>(0.3f, 1.f, Vec3());
    constexpr int kGhostLayer = 9;
    Physics::SetLayersCollide(kGhostLayer, 0, false);
    auto& ghost = Box({0.f, 0.3f, 0.f}, {0.5f, 0.5f, 0.5f}, kGhostLayer);  // a body that the layer matrix keeps out
    ghost.Add<Rigidbody>().SetKinematic(true);

    Step(3);
    // The wall and the ghost both overlap the trigger by now, so an empty log shows that both are
    // left out.
    EXPECT_THAT(log.heard, IsEmpty());

    crate.SetPosition({});
    Step(3);
    crate.SetPosition({0.f, 5.f, 0.f});
    Step(3);
    EXPECT_THAT(log.Summary(), ElementsAre("enter crate", "stay crate", "exit crate"));
    // The crate also overlapped the wall while inside, but the wall is no trigger and must not
    // appear.
    EXPECT_THAT(crateLog.Summary(), ElementsAre("enter trigger", "stay trigger", "exit trigger"));

    log.heard.clear();
    // Moved by the controller itself, from z = 5 into the middle of the trigger, which must not
    // stop it.
    walker.Require<CharacterController>().Move({0.f, 0.f, -5.f});
    Step(3);
    EXPECT_THAT(log.Summary(), ElementsAre("enter walker", "stay walker"));
}

TEST_F(PhysicsTest, FastKinematicTriggerDoesNotSkipAThinWall) {
    constexpr float kSpeed = 70.f;  // units per second: over a unit a step, against a wall a tenth of a unit thick
    Box({0.f, 0.f, 10.f}, {4.f, 4.f, 0.1f}).name = "wall";
    auto& projectile = Trigger({0.f, 0.f, 0.9f}, 0.2f);  // its steps land 0.6 before and after the wall
    projectile.Add<Rigidbody>().SetKinematic(true);
    // A step of 0.02 seconds carries it 1.4 units, much more than the thickness of the wall and
    // the sphere together. At no step does the sphere touch the wall, so only the path between two
    // steps can reveal the contact.
    projectile.Add<Flight>(kForward * kSpeed);
    auto& log = projectile.Add<TriggerLog>();

    StepSeconds(0.5f);
    EXPECT_GT(projectile.Position().z, 20.f);
    // No stay comes between, since by the next step the projectile is already past the wall. It
    // was not stopped either, as its position shows.
    EXPECT_THAT(log.Summary(), ElementsAre("enter wall", "exit wall"));
}

TEST_F(PhysicsTest, ALimbThatNothingMeetsIsHeardAndSeenWhereItMovedOnceItWakes) {
    auto& trigger = Trigger({0.f, 0.f, 5.f}, 1.f);
    auto& log = trigger.Add<TriggerLog>();
    auto& body = GameObject::Create("body");
    auto& limb = body.CreateChild("limb", {0.f, 0.f, 2.f});
    limb.Add<BoxCollider>(Vec3(0.5f));
    auto& bone = limb.Add<Rigidbody>();
    bone.SetKinematic(true);
    bone.SetDetectCollisions(false);
    Step(2);

    // Carried into the trigger by its body while asleep, as a living character carries its limbs.
    for (float z = 0.5f; z <= 3.f; z += 0.5f) {
        body.SetPosition({0.f, 0.f, z});
        Step(1);
    }
    EXPECT_THAT(log.heard, IsEmpty());
    // The limb detects nothing yet, and a ray ignores triggers unless told otherwise, so neither
    // of them is hit.
    EXPECT_FALSE(Physics::Raycast({0.f, 0.f, 0.f}, kForward).has_value());

    // Takes effect for rays without a step. The limb's near face must be found at 5 - 0.25 = 4.75.
    // A place remembered from before it was carried would give 2 - 0.25 = 1.75.
    bone.SetDetectCollisions(true);
    const auto hit = Physics::Raycast({0.f, 0.f, 0.f}, kForward);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->Node().name, "limb");
    EXPECT_NEAR(hit->distance, 4.75f, 0.05f);
    Step(2);
    EXPECT_THAT(log.Summary(), ElementsAre("enter limb", "stay limb"));

    bone.SetKinematic(false);  // falls as a ragdoll's bone would
    // Moving the parent must take the limb out of the trigger even though it is now a falling
    // body. The log was not cleared, so the summary holds the whole contact from enter to exit.
    bone.Node().Parent()->SetPosition({0.f, 0.f, 20.f});
    Step(2);
    EXPECT_THAT(log.Summary(), ElementsAre("enter limb", "stay limb", "exit limb"));
}

// One way to end a contact, and what either side should hear last.
struct Ending {
    const char* name;
    // Does the ending to one of the two objects while they still overlap.
    std::function<void(GameObject& trigger, GameObject& crate)> end;
    const char* triggerHears;  ///< The last thing that the trigger's listener hears; empty when it is gone.
    const char* crateHears;
};

// Shows the case's name in GoogleTest's messages instead of its raw bytes.
void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

class TriggerEnding : public PhysicsTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(TriggerEnding, EndsTheContactWithOneExit) {
    const Ending& ending = GetParam();
    auto& trigger = Trigger({}, 1.f);
    auto& triggerLog = trigger.Add<TriggerLog>();
    auto& crate = Box({}, {0.5f, 0.5f, 0.5f});
    crate.name = "crate";
    crate.Add<Rigidbody>().SetKinematic(true);
    auto& crateLog = crate.Add<TriggerLog>();
    Step(3);
    // Both sides must be in a settled contact first, or an exit could not be told from one that
    // never had an enter.
    ASSERT_EQ(triggerLog.heard.back(), "stay crate");
    ASSERT_EQ(crateLog.heard.back(), "stay trigger");

    ending.end(trigger, crate);
    // Runs several frames so that a second exit or a stay after the exit would show up in the
    // logs.
    Step(3);
    // The listeners of a side that is gone or inactive are not looked at again.
    if (*ending.triggerHears) {
        EXPECT_EQ(triggerLog.heard.back(), ending.triggerHears);
        // The count covers the whole log, since checking only the last entry would miss an exit
        // that was told twice.
        EXPECT_EQ(std::count(triggerLog.heard.begin(), triggerLog.heard.end(), "exit crate"), 1);
    }
    if (*ending.crateHears) {
        EXPECT_EQ(crateLog.heard.back(), ending.crateHears);
        EXPECT_EQ(std::count(crateLog.heard.begin(), crateLog.heard.end(), "exit trigger"), 1);
    }
}

// Switching off a collider or a body's detection leaves both objects active, so both must hear the
// exit. Deactivating or destroying one object leaves only the other side to be told.
INSTANTIATE_TEST_SUITE_P(
    Endings, TriggerEnding,
    ::testing::Values(
        Ending{"DisabledCollider",
               [](GameObject&, GameObject& crate) { crate.Require<BoxCollider>().SetEnabled(false); }, "exit crate",
               "exit trigger"},
        Ending{"DisabledTrigger",
               [](GameObject& trigger, GameObject&) { trigger.Require<SphereCollider>().SetEnabled(false); },
               "exit crate", "exit trigger"},
        Ending{"BodyStopsDetecting",
               [](GameObject&, GameObject& crate) { crate.Require<Rigidbody>().SetDetectCollisions(false); },
               "exit crate", "exit trigger"},
        Ending{"DeactivatedObject", [](GameObject&, GameObject& crate) { crate.SetActive(false); }, "exit crate", ""},
        Ending{"DestroyedObject", [](GameObject&, GameObject& crate) { Destroy(crate); }, "exit crate", ""},
        Ending{"DestroyedTrigger", [](GameObject& trigger, GameObject&) { Destroy(trigger); }, "", "exit trigger"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
