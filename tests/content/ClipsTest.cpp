/*
 * Checks animation clips and animator controllers from JSON text to moving objects. Clips are
 * parsed and sampled directly, then played by an `Animator` on a tree of objects whose names match
 * the joint paths, with time advanced by `Step` and `StepSeconds`. A second test loads the demo
 * controller and follows its states through two triggers. The last one feeds in broken clips and
 * controllers and matches the messages, which name the file, the place in it and the problem.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/KitTestSupport.h"
#include "content/kit/Clips.h"
#include "content/kit/Model.h"
#include "platform/animation/Animator.h"
#include "support/WorldTest.h"

namespace {

using content::Asset;
using platform::Animator;
using platform::GameObject;
using platform::Quat;
using platform::Vec3;
using ::testing::HasSubstr;

class ClipsTest : public test::WorldTest {};

TEST_F(ClipsTest, AClipKeysJointsByPathAndFiresItsEventsOncePerPlay) {
    // Key lists alternate a time and its value. No "length" is given here, so the clip ends at its
    // latest key, 1 second.
    const auto clip = content::ParseClip(Asset::Parse(R"({"loop": true, "keys": [
        {"joint": "Hips/Arm", "turn": [0, [0, 0, 0], 1, [90, 0, 0]]},
        {"joint": "Hips", "move": [0, [0, 0, 0], 0.5, [0, 2, 0], 1, [0, 0, 0]]},
        {"property": "_Blood", "value": [0, 0, 1, 1]}],
        "events": {"OnAttackFrame": 0.5, "OnStep": [0.25, 0.75]}})",
                                                      "clips/test.json"),
                                         "test");
    EXPECT_FLOAT_EQ(clip->Length(), 1.f) << "the last key's time";
    EXPECT_TRUE(clip->IsLooping());
    ASSERT_EQ(clip->Curves().size(), 3u);
    float turn[4];
    // Curve 0 is the first entry of "keys", the arm's turn. Sampling writes four floats in the
    // order x, y, z, w, whereas the `Quat` constructor takes w first, hence `turn[3]` in front
    // below.
    clip->SampleCurve(0, 1.f, turn);
    const Quat expected = platform::Euler(90.f, 0.f, 0.f);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped before comparing with 1.
    EXPECT_NEAR(std::abs(glm::dot(Quat(turn[3], turn[0], turn[1], turn[2]), expected)), 1.f, 1e-5f);
    // The list under "OnStep" becomes two events, which makes three with "OnAttackFrame". They are
    // sorted by time, 0.25, 0.5, 0.75, and not by their order in the text.
    ASSERT_EQ(clip->Events().size(), 3u);
    EXPECT_EQ(clip->Events()[0].function, "OnStep");
    EXPECT_FLOAT_EQ(clip->Events()[1].time, 0.5f);

    // Played on a tree of those names, the clip moves the joints and calls the handlers.
    GameObject& root = GameObject::Create("root");
    // The names must spell the clip's paths, "Hips" and "Hips/Arm", counted from the object that
    // holds the animator.
    GameObject& hips = root.CreateChild("Hips");
    GameObject& arm = hips.CreateChild("Arm");
    auto& animator = root.Add<Animator>(platform::AnimatorController::OfClips({clip}));
    int attacks = 0;
    animator.OnClipEvent("OnAttackFrame").Add([&] { ++attacks; });
    StepSeconds(0.5f);
    // At 0.5 seconds the move curve is at its peak of 2, and the arm is about halfway to 90
    // degrees. The loose bounds leave room for where the last frame falls.
    EXPECT_NEAR(hips.LocalPosition().y, 2.f, 0.1f);
    EXPECT_GT(platform::Angle(arm.LocalRotation(), Quat()), 30.f);
    // Brings the total to 2.3 seconds. The event at 0.5 comes round again at 1.5 in the second
    // pass, and the third at 2.5 is not yet reached, so two calls are right.
    StepSeconds(1.8f);
    EXPECT_EQ(attacks, 2) << "once in each pass";
}

TEST_F(ClipsTest, TheDemoAnimatorSwingsOnTheTriggerAndGoesBackToStanding) {
    const auto controller = content::LoadAnimator("demo/animator.json");
    // Compares the pointers, so two equal controllers read separately would fail.
    EXPECT_EQ(controller, content::LoadAnimator("demo/animator.json")) << "read once and shared";
    // Its clips address the demo body's joints.
    const auto body = content::Model::Load("demo/body.json");
    for (const char* path : {"demo/swing.json", "demo/idle.json"}) {
        // Given a model, `ParseClip` also rejects joint paths the model lacks, so this ties the
        // demo clips to the demo body.
        EXPECT_NO_THROW(content::ParseClip(Asset::Load(path), path, &body)) << path;
    }

    GameObject& root = GameObject::Create("root");
    GameObject& spine = root.CreateChild("Hips").CreateChild("Spine");
    spine.CreateChild("ArmR");
    spine.CreateChild("ArmL");
    auto& animator = root.Add<Animator>(controller);
    int hits = 0;
    animator.OnClipEvent("OnAttackFrame").Add([&] { ++hits; });
    Step();
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
    animator.SetTrigger("Attack");
    Step(3);
    EXPECT_TRUE(animator.CurrentState().IsName("Attack"));
    // Noted before the second trigger. Had that trigger restarted the swing, the time 0.4 seconds
    // later could not be relied on to lie above this, nor the hits to stay at one.
    const float into = animator.CurrentState().normalizedTime;
    animator.SetTrigger("Attack");
    StepSeconds(0.4f);
    EXPECT_TRUE(animator.CurrentState().IsName("Attack"));
    EXPECT_GT(animator.CurrentState().normalizedTime, into) << "a trigger during the attack does not restart it";
    EXPECT_EQ(hits, 1);
    // It waits for the attack to end, and then swings once more.
    StepSeconds(2.f);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
    EXPECT_EQ(hits, 2);
}

TEST_F(ClipsTest, ErrorsNameTheFileThePlaceAndTheProblem) {
    const auto body = content::Model::Load("demo/body.json");
    const auto clip = [&](const std::string& text) {
        // The text is copied into the returned lambda, because the parameter is gone by the time
        // the case runs. The model is only referenced, and must outlive the table of cases.
        return [&, text] { content::ParseClip(Asset::Parse(text, "clips/test.json"), "test", &body); };
    };
    const auto animator = [](const std::string& text) {
        return [text] { content::ParseAnimator(Asset::Parse(text, "animators/test.json")); };
    };
    // A valid "states" member without outer braces. Cases wrap it in "{" and "}" and add one
    // faulty member, so that the fault is the only thing wrong.
    const std::string states = R"("states": {"Idle": "demo/idle.json"})";
    // Indices in the messages count list entries from 0, times and values alike. In `[0, [0, 0,
    // 0], 0, [1, 0, 0]]` entry 2 is the second time; it equals the first and so is refused.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {clip(R"({"length": 1, "keys": [{"joint": "Hips/Arm", "turn": [0, [0, 0, 0]]}]})"),
         "clips/test.json: keys[0].joint names no joint of model \"body\""},
        {clip(R"({"length": 1, "keys": [{"joint": "Hips", "turn": [0, [0, 0, 0], 0, [1, 0, 0]]}]})"),
         "keys[0].turn[2] must be a time after the last"},
        {clip(R"({"length": 1, "keys": [{"joint": "Hips", "move": [0, [0, 0, 0], 2, [1, 0, 0]]}]})"),
         "keys[0].move[2] lies after the end of the clip"},
        {clip(R"({"length": 1, "keys": [{"joint": "Hips", "move": [0, [0, 0, 0], 1]}]})"),
         "keys[0].move must alternate"},
        {clip(R"({"length": 1, "keys": [{"joint": "Hips", "move": [0, [0, 0]]}]})"),
         "keys[0].move[1] is not a list of three"},
        {clip(R"({"length": 1, "keys": [{"joint": "Hips", "move": [0, [0, 0, 0]], "turn": [0, [0, 0, 0]]}]})"),
         "keys[0] needs one channel"},
        {clip(R"({"length": 1, "events": {"OnAttackFrame": 1.5}})"), "events.OnAttackFrame lies outside the clip"},
        {animator(R"({"parameters": {"Run": "boolean"}, )" + states + "}"), "parameters.Run \"boolean\" is not one"},
        {animator(R"({"states": {"Idle": "demo/none.json"}})"), "demo/none.json: cannot be read"},
        {animator("{" + states + R"(, "transitions": [{"from": "Idle", "to": "Idle", "when": "Go"}]})"),
         "animators/test.json: transitions[0] the controller has no parameter \"Go\""},
        {animator("{" + states + R"(, "transitions": [{"from": "Idle", "to": "Idle", "when": "Speed >> 1"}]})"),
         "transitions[0].when \"Speed >> 1\" is not a condition"},
        {animator(R"({"states": {"Idle": {"clip": "demo/idle.json", "behaviours": [{"kind": "wave"}]}}})"),
         "states.Idle.behaviours[0].kind is no state behaviour"},
        {animator(R"({"states": {"Idle": {"clip": "demo/idle.json", "behaviours": [{"kind": "randomValue",
            "parameter": "V", "min": 2, "max": 1}]}}})"),
         "behaviours[0].max lies below min"},
        {animator("{" + states + R"(, "default": "Walk"})"),
         "animators/test.json: default the controller has no state"},
    };
    // Each text is parsed only here, when its lambda runs, so building the table throws nothing.
    for (const auto& [read, expected] : cases) EXPECT_THAT(test::AssetFailureOf(read), HasSubstr(expected));
}

}  // namespace
