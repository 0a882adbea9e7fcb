/*
 * Checks what an AnimationClip gives back and which builds of clips and controllers are refused.
 * Clips are filled through the Key and AddEvent calls and then read back directly, through
 * SampleCurve, ClipTime and Events, with no animator or scene in between. The last test gathers
 * wrong builds in a table and expects the same kind of exception from each.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"

namespace platform {
namespace {

TEST(AnimationClipTest, CurvesInterpolateBetweenKeysAndHoldOutside) {
    AnimationClip clip("Wave", 2.f);
    clip.KeyPosition("Arm", {{0.5f, {0.f, 0.f, 0.f}}, {1.5f, {4.f, 2.f, 0.f}}});
    clip.KeyRotation("Arm", {{0.f, {}}, {1.f, AngleAxis(90.f, kUp)}});
    clip.KeyProperty("Alpha", {{0.f, 1.f}});

    struct Case {
        float time;
        Vec3 position;
        float yaw;
    };
    // The position keys sit at 0.5 s and 1.5 s, so 0 s and 2 s fall outside and hold the nearest
    // key, while 0.75 s is a quarter of the way: x = 4 * 0.25 = 1. The rotation ends at 1 s, so at
    // 0.75 s it has turned 67.5 degrees and at 2 s it stays at 90.
    for (const Case& c : {Case{0.f, {0.f, 0.f, 0.f}, 0.f}, Case{1.f, {2.f, 1.f, 0.f}, 90.f},
                          Case{0.75f, {1.f, 0.5f, 0.f}, 67.5f}, Case{2.f, {4.f, 2.f, 0.f}, 90.f}}) {
        SCOPED_TRACE(c.time);
        float position[3], rotation[4], alpha = 0.f;
        // Curves are numbered in the order they were keyed: 0 is the position, 1 the rotation, 2
        // Alpha.
        clip.SampleCurve(0, c.time, position);
        clip.SampleCurve(1, c.time, rotation);
        clip.SampleCurve(2, c.time, &alpha);
        EXPECT_NEAR(Distance(Vec3(position[0], position[1], position[2]), c.position), 0.f, 1e-5f);
        // A slerp turns at an even rate, so a quarter of the way between 0 and 90 degrees is 22.5 degrees.
        const Quat q(rotation[3], rotation[0], rotation[1], rotation[2]);
        EXPECT_NEAR(Angle(q, AngleAxis(c.yaw, kUp)), 0.f, 0.05f);
        EXPECT_FLOAT_EQ(alpha, 1.f);
    }
}

TEST(AnimationClipTest, ClipTimeWrapsWhenLoopingAndHoldsOtherwise) {
    const AnimationClip looping("Run", 0.5f, true), once("Attack", 0.5f);
    // The argument counts passes, not seconds: 2.5 passes of 0.5 s leave half a pass, 0.25 s.
    EXPECT_FLOAT_EQ(looping.ClipTime(2.5f), 0.25f);
    EXPECT_FLOAT_EQ(once.ClipTime(2.5f), 0.5f);
    EXPECT_FLOAT_EQ(once.ClipTime(0.5f), 0.25f);
}

TEST(AnimationClipTest, EventsKeepTheirOrderInTime) {
    AnimationClip clip("Attack", 1.f);
    clip.AddEvent(0.6f, "B").AddEvent(0.2f, "A").AddEvent(0.6f, "C");
    ASSERT_EQ(clip.Events().size(), 3u);
    EXPECT_EQ(clip.Events()[0].function, "A");
    // B and C share 0.6 s and must stay in the order they were added.
    EXPECT_EQ(clip.Events()[1].function, "B");
    EXPECT_EQ(clip.Events()[2].function, "C");
}

TEST(AnimationClipTest, MistakesInBuildingAreRefused) {
    const auto clip = std::make_shared<const AnimationClip>("Idle", 1.f, true);
    const std::vector<std::pair<const char*, std::function<void()>>> mistakes = {
        {"zero length", [] { AnimationClip("Bad", 0.f); }},
        {"keys out of order",
         [] {
             AnimationClip("Bad", 1.f).KeyScale("", {{0.5f, kOne}, {0.2f, kOne}});
         }},
        {"no keys", [] { AnimationClip("Bad", 1.f).KeyPosition("", {}); }},
        {"event past the end", [] { AnimationClip("Bad", 1.f).AddEvent(1.5f, "OnAttackFrame"); }},
        {"unknown parameter", [&] { AnimatorController().AddState("Idle", clip).SetSpeedParameter("AtkSpeed"); }},
        {"condition of the wrong type",
         [&] {
             AnimatorController controller;
             controller.AddParameter("Run", ParameterType::Float);
             controller.AddState("Idle", clip);
             controller.AddTransition("Idle", "Idle", {.conditions = {{"Run", ConditionMode::If}}});
         }},
        {"transition that always holds",
         [&] {
             AnimatorController controller;
             controller.AddState("Idle", clip);
             controller.AddAnyStateTransition("Idle", {});
         }},
        {"unknown state",
         [&] {
             AnimatorController controller;
             controller.AddState("Idle", clip);
             // The exit time keeps this from being a transition that always holds, so what is
             // refused is the missing state.
             controller.AddTransition("Idle", "Run", {.hasExitTime = true});
         }},
        {"duplicate state",
         [&] {
             AnimatorController controller;
             controller.AddState("Idle", clip);
             controller.AddState("Idle", clip);
         }},
    };
    for (const auto& [name, build] : mistakes) {
        SCOPED_TRACE(name);
        EXPECT_THROW(build(), std::invalid_argument);
    }
}

}  // namespace
}  // namespace platform
