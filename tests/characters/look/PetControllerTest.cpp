/*
 * Follows a pet that walks behind its owner over a flat navigation mesh. The fixture builds the
 * floor, the surface, the level and the owner in that order, and Pet makes a fresh pet from a
 * template. A test then calls Init with the owner and steps frames, reading the place, pace and
 * rotation of the pet.
 */
#include <gtest/gtest.h>

#include "characters/look/LooksWorld.h"
#include "characters/look/PetController.h"
#include "platform/animation/AnimatorController.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/Collider.h"

namespace {

using namespace platform;
using game::Character;
using game::PetController;
using game::Role;

/// A flat floor with its mesh, a level and an owner standing at the origin facing +z.
class PetControllerTest : public test::LooksWorld {
protected:
    PetControllerTest() {
        auto& floor = GameObject::Create("floor");
        // The box is 1 high and centred at -0.5, which puts its top at height 0, where the owner
        // stands.
        floor.SetPosition({0.f, -0.5f, 0.f});
        floor.Add<BoxCollider>(Vec3(80.f, 1.f, 80.f));
        GameObject::Create("surface").Add<NavMeshSurface>();
        Level(Role::Human);
        owner = &Body(Role::Swordsman, true);
        owner->SetPosition({0.f, 0.f, 0.f});
    }

    // Builds the pet from a recipe that wires the agent and the animator into the controller by
    // hand; the animator needs the Run and Action parameters that the tests read back.
    PetController& Pet() {
        const Template recipe("chicken", [](GameObject& pet) {
            auto& agent = pet.Add<NavMeshAgent>();
            auto controller = std::make_shared<AnimatorController>();
            controller->AddParameter("Run", ParameterType::Bool);
            controller->AddParameter("Action", ParameterType::Trigger);
            auto& animator = pet.Add<Animator>(controller);
            auto& follower = pet.Add<PetController>();
            follower.navigationAgent = agent;
            follower.animator = animator;
        });
        return recipe.Instantiate().Require<PetController>();
    }

    Character* owner = nullptr;
};

TEST_F(PetControllerTest, SettlesInTheHalfCircleBehindItsOwner) {
    PetController& pet = Pet();
    pet.Init(*owner);
    EXPECT_TRUE(pet.GetAnimator()->IsTriggerSet("Action"));
    const Vec3 start = pet.Node().Position();
    EXPECT_NEAR(Distance(WithY(start, 0.f), Vec3(0.f)), pet.radiusBehindOwner, 0.2f);
    // The owner faces +z, so behind it means z at or below 0, with a little slack.
    EXPECT_LE(start.z, 0.05f);
    StepSeconds(3.f);
    const Vec3 settled = pet.Node().Position();
    EXPECT_LE(settled.z, 0.5f);
    EXPECT_LT(Distance(WithY(settled, 0.f), Vec3(0.f)), pet.radiusBehindOwner + 0.6f);
}

TEST_F(PetControllerTest, HurriesWhenBehindUpToTwentyAndTurnsAtMostTenDegreesAFrame) {
    PetController& pet = Pet();
    pet.Init(*owner);
    // The owner's speed is 4; the pet's own 8 is the higher and sets the pace.
    EXPECT_FLOAT_EQ(pet.Speed(), 8.f);
    const struct {
        float behind;
        float speed;
    } cases[] = {{6.f, 8.f}, {3.f, 4.f}, {30.f, 20.f}};
    for (const auto& c : cases) {
        pet.navigationAgent->Warp({0.f, 0.f, -c.behind});
        pet.Node().SetPosition({0.f, 0.f, -c.behind});
        Step();
        EXPECT_NEAR(pet.navigationAgent->Speed(), c.speed, 0.05f) << c.behind;
    }

    // Facing away from a spot behind its owner, it turns round by steps.
    pet.navigationAgent->Warp({20.f, 0.f, 0.f});
    // At x = 20 and turned by 90 degrees the pet looks along +x, away from the owner at the
    // origin.
    pet.Node().SetPose({20.f, 0.f, 0.f}, Euler(0.f, 90.f, 0.f));
    Step();
    Quat last = pet.Node().Rotation();
    bool turned = false;
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        const float step = Angle(last, pet.Node().Rotation());
        EXPECT_LE(step, PetController::kMaxTurnPerFrame + 0.01f);
        // Without this flag a pet that did not turn at all would pass the limit above. Twenty
        // frames at ten degrees leave room for a half turn.
        turned = turned || step > 1.f;
        last = pet.Node().Rotation();
    }
    EXPECT_TRUE(turned);
    EXPECT_TRUE(pet.GetAnimator()->GetBool("Run"));
}

}  // namespace
