#include <gtest/gtest.h>

#include "characters/death/RagdollController.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "support/WorldTest.h"

namespace {

using namespace platform;
using game::RagdollController;

/// A floor and, built from a template as bodies are, a two-bone body standing above it: a hip box and a head ball
/// jointed to it, with the body's animator and its ragdoll controller on the root.
class RagdollTest : public test::WorldTest {
protected:
    RagdollTest() {
        auto& floor = GameObject::Create("floor");
        floor.SetPosition({0.f, -0.5f, 0.f});
        floor.Add<BoxCollider>(Vec3(20.f, 1.f, 20.f));
    }

    RagdollController& Spawn(bool startsActive = false) {
        const Template recipe("body", [startsActive](GameObject& root) {
            root.Add<Animator>();
            auto& hip = root.CreateChild("hip", {0.f, 2.f, 0.f});
            hip.Add<BoxCollider>(Vec3(0.6f));
            auto& hipBody = hip.Add<Rigidbody>();
            auto& head = hip.CreateChild("head", {0.f, 0.8f, 0.f});
            head.Add<SphereCollider>(0.3f);
            auto& headBody = head.Add<Rigidbody>();
            auto& neck = head.Add<Joint>();
            neck.connectedBody = hipBody;
            neck.anchor = {0.f, -0.4f, 0.f};
            auto& ragdoll = root.Add<RagdollController>();
            ragdoll.active = startsActive;
            ragdoll.ragdollRigidbodies = {hipBody, headBody};
        });
        body = &recipe.Instantiate(Vec3(0.f, 0.f, 3.f));
        animator = body->Get<Animator>();
        hip = &body->At("hip");
        head = &body->At("head");
        hipBody = hip->Get<Rigidbody>();
        headBody = head->Get<Rigidbody>();
        return body->Require<RagdollController>();
    }

    static bool IsSolid(const GameObject& bone) {
        const Vec3 above = bone.Position() + Vec3(0.f, 5.f, 0.f);
        const auto hit = Physics::Raycast(above, -kUp, 10.f);
        return hit && &hit->collider->Node() == &bone;
    }

    GameObject* body = nullptr;
    Animator* animator = nullptr;
    GameObject* hip = nullptr;
    GameObject* head = nullptr;
    Rigidbody* hipBody = nullptr;
    Rigidbody* headBody = nullptr;
};

TEST_F(RagdollTest, AtCreationTheTemplateStateHoldsAndTheAnimatorIsLeftAlone) {
    auto& standing = Spawn(false);
    EXPECT_EQ(standing.GetAnimator(), animator);  // the object's own, as the template left it empty
    StepSeconds(0.5f);
    EXPECT_TRUE(hipBody->IsKinematic());
    EXPECT_FALSE(hipBody->DetectsCollisions());
    EXPECT_FALSE(IsSolid(*head));
    EXPECT_FLOAT_EQ(hip->Position().y, 2.f);
    EXPECT_TRUE(animator->IsEnabled());

    // A body made fallen simulates at once, yet its animator is not switched off: the state did not change.
    auto& fallen = Spawn(true);
    EXPECT_TRUE(fallen.Active());
    EXPECT_FALSE(hipBody->IsKinematic());
    EXPECT_TRUE(animator->IsEnabled());
    StepSeconds(1.f);
    EXPECT_LT(hip->Position().y, 1.5f);
}

TEST_F(RagdollTest, FallsOnJointsSettlesFreezesAfterThreeSecondsAndStandsBackUp) {
    auto& ragdoll = Spawn();
    ragdoll.SetRagdollActive(true);
    EXPECT_TRUE(ragdoll.Active());
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_FALSE(hipBody->IsKinematic());
    EXPECT_TRUE(headBody->DetectsCollisions());
    hipBody->AddForce({2.f, 0.f, 0.f}, ForceMode::VelocityChange);

    StepSeconds(2.5f);
    // Down on the floor, with the head still held at the neck.
    EXPECT_LT(hip->Position().y, 1.f);
    EXPECT_GT(hip->Position().y, 0.f);
    EXPECT_LT(Distance(head->TransformPoint({0.f, -0.4f, 0.f}), hip->TransformPoint({0.f, 0.4f, 0.f})), 0.1f);
    EXPECT_FALSE(hipBody->IsKinematic());

    StepSeconds(0.6f);
    EXPECT_TRUE(hipBody->IsKinematic());
    EXPECT_TRUE(headBody->IsKinematic());
    EXPECT_TRUE(IsSolid(*hip));  // frozen, not gone: shots and feet still meet it
    const Vec3 lying = hip->Position();
    headBody->AddForce({0.f, 30.f, 0.f}, ForceMode::VelocityChange);
    StepSeconds(1.f);
    EXPECT_EQ(hip->Position(), lying);

    ragdoll.SetRagdollActive(false);
    EXPECT_FALSE(ragdoll.Active());
    EXPECT_TRUE(animator->IsEnabled());
    EXPECT_EQ(hip->LocalPosition(), Vec3(0.f, 2.f, 0.f));
    EXPECT_EQ(head->LocalPosition(), Vec3(0.f, 0.8f, 0.f));
    EXPECT_TRUE(hipBody->IsKinematic());
    EXPECT_FALSE(IsSolid(*hip));
}

TEST_F(RagdollTest, SwitchingOnTwiceCachesTheFallenPoseAndAStoppedFreezeStartsOver) {
    auto& ragdoll = Spawn();
    ragdoll.SetRagdollActive(true);
    StepSeconds(2.f);
    const Vec3 fallen = hip->LocalPosition();
    const Quat fallenTurn = hip->LocalRotation();

    ragdoll.SetRagdollActive(true);
    EXPECT_FALSE(animator->IsEnabled());
    StepSeconds(2.f);
    // The first freeze was stopped by the second call: 4 s after the first fall the bones still move.
    EXPECT_FALSE(hipBody->IsKinematic());
    StepSeconds(1.1f);
    EXPECT_TRUE(hipBody->IsKinematic());

    ragdoll.SetRagdollActive(false);
    EXPECT_EQ(hip->LocalPosition(), fallen);
    EXPECT_EQ(hip->LocalRotation(), fallenTurn);
}

TEST_F(RagdollTest, SwitchingOffWhatWasNeverOnMovesNothingAndLeavesTheAnimator) {
    auto& ragdoll = Spawn();
    hip->SetLocalPosition({1.f, 2.f, 0.f});
    animator->SetEnabled(false);
    ragdoll.SetRagdollActive(false);
    EXPECT_EQ(hip->LocalPosition(), Vec3(1.f, 2.f, 0.f));
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_TRUE(headBody->IsKinematic());
    EXPECT_FALSE(headBody->DetectsCollisions());
}

}  // namespace
