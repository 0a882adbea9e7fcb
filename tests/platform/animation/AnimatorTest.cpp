/*
 * Runs an Animator on small characters in a test world, frame by frame, and checks which state
 * plays, how far it is, what pose the objects get and which callbacks are heard. Most tests build
 * a controller from one-key clips, attach it, change parameters and step whole tenths of a second.
 * The first state added is the one a machine starts in, so the order of the AddState calls
 * matters. Several expected numbers rest on the order within a frame: transitions are tested
 * first, then the playing state moves on, so a state entered in a frame already advances in it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

constexpr float kTenth = 0.1f;  // seconds of one frame in most of these tests

/// A clip that holds the arm at `x` and turned by `yaw` degrees.
std::shared_ptr<AnimationClip> Hold(std::string name, float x, float yaw = 0.f, float length = 1.f,
                                    bool looping = true) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, looping);
    // One key holds its value for the whole clip, so the pose tells which state plays, and in what
    // share, whatever the time within the clip.
    clip->KeyPosition("Body/ArmL", {{0.f, {x, 0.f, 0.f}}});
    clip->KeyRotation("Body/ArmL", {{0.f, AngleAxis(yaw, kUp)}});
    return clip;
}

class AnimatorTest : public test::WorldTest {
protected:
    // Declared before arm, whose initialiser uses it. Clip paths such as Body/ArmL start below
    // this object, since the animator is added to it.
    GameObject& body = GameObject::Create("Character");
    GameObject& arm = body.CreateChild("Body").CreateChild("ArmL");

    Animator& Make(std::shared_ptr<AnimatorController> controller) { return body.Add<Animator>(std::move(controller)); }

    void Tenths(int frames) { Step(frames, kTenth); }
};

TEST_F(AnimatorTest, AnEventFiresOncePerPassHoweverLongTheFrames) {
    struct Case {
        const char* name;
        bool looping;
        float length;
        float eventTime;
        float frameSeconds;
        float timeScale;
        int frames;
        int expected;
    };
    // With a time scale of 8, one frame spans more than two passes of a clip of 0.3 s.
    const Case cases[] = {
        {"1 ms frames", true, 0.3f, 0.25f, 0.001f, 1.f, 1000, 3},
        {"frames that span an event and a loop boundary", true, 0.3f, 0.25f, 0.1f, 1.f, 10, 3},
        {"frames of several passes", true, 0.3f, 0.25f, 0.1f, 8.f, 2, 5},
        {"frames that end right on the event", true, 0.5f, 0.25f, 0.125f, 1.f, 8, 2},
        {"an event at the start, 1 ms frames", true, 0.3f, 0.f, 0.001f, 1.f, 1000, 4},
        {"an event at the start, frames of no time", true, 0.3f, 0.f, 0.f, 1.f, 10, 1},
        {"a clip that does not loop, 1 ms frames", false, 0.3f, 0.25f, 0.001f, 1.f, 1000, 1},
        {"a clip that does not loop, long frames", false, 0.3f, 0.3f, 0.1f, 8.f, 3, 1},
    };
    // Each expected count is the number of passes that reach the event in the total time. In the
    // third case 2 frames * 0.1 s * 8 = 1.6 s, and the event falls at 0.25, 0.55, 0.85, 1.15 and
    // 1.45 s, so 5. With the event at 0 s, one second holds 0, 0.3, 0.6 and 0.9 s, so 4; the
    // frames of no time still fire it once, on entry.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        GameObject& root = GameObject::Create("Character");
        auto clip = std::make_shared<AnimationClip>("Swing", c.length, c.looping);
        clip->AddEvent(c.eventTime, "OnAttackFrame");
        auto& animator = root.Add<Animator>(AnimatorController::OfClips({clip}));
        int fired = 0;
        animator.OnClipEvent("OnAttackFrame").Add([&] { ++fired; });
        Time::SetScale(c.timeScale);
        Step(c.frames, c.frameSeconds);
        EXPECT_EQ(fired, c.expected);
    }
}

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionTakesIt) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Attack", ParameterType::Trigger);
    // Busy comes first to be the starting state and has no way out, so the trigger can wait there
    // with nothing to take it.
    controller->AddState("Busy", Hold("Busy", 0.f));
    controller->AddState("Idle", Hold("Idle", 0.f));
    controller->AddState("Attack", Hold("Attack", 1.f, 0.f, 0.5f, false));
    controller->AddTransition("Idle", "Attack", {.conditions = {{"Attack", ConditionMode::If}}});
    controller->AddTransition("Attack", "Idle", {.hasExitTime = true});
    Animator& animator = Make(controller);

    animator.SetTrigger("Attack");
    Tenths(10);
    EXPECT_TRUE(animator.CurrentState().IsName("Busy"));
    EXPECT_TRUE(animator.IsTriggerSet("Attack"));

    animator.Play("Idle");
    Tenths(2);
    EXPECT_TRUE(animator.CurrentState().IsName("Attack"));
    EXPECT_FALSE(animator.IsTriggerSet("Attack"));
    Tenths(10);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle")) << "the taken trigger must not start a second attack";

    animator.SetTrigger("Attack");
    animator.ResetTrigger("Attack");
    Tenths(2);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
}

TEST_F(AnimatorTest, ConditionsTestTheirParameters) {
    struct Case {
        const char* parameter;
        ConditionMode mode;
        float threshold;
        double value;
        bool taken;
    };
    // Greater and Less are strict: 0.5 is not above 0.5, and 3 is not below 3.
    const Case cases[] = {
        {"Amount", ConditionMode::Greater, 0.5f, 0.6, true}, {"Amount", ConditionMode::Greater, 0.5f, 0.5, false},
        {"Amount", ConditionMode::Less, 0.5f, 0.4, true},    {"Count", ConditionMode::Less, 3.f, 3., false},
        {"Count", ConditionMode::Equals, 3.f, 3., true},     {"Count", ConditionMode::Equals, 3.f, 2., false},
        {"Count", ConditionMode::NotEqual, 3.f, 2., true},   {"Sit", ConditionMode::IfNot, 0.f, 0., true},
        {"Sit", ConditionMode::IfNot, 0.f, 1., false},       {"Sit", ConditionMode::If, 0.f, 1., true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.parameter << " " << int(c.mode) << " " << c.value);
        auto controller = std::make_shared<AnimatorController>();
        controller->AddParameter("Amount", ParameterType::Float)
            .AddParameter("Count", ParameterType::Int)
            .AddParameter("Sit", ParameterType::Bool, 1.);
        controller->AddState("A", Hold("A", 0.f));
        controller->AddState("B", Hold("B", 1.f));
        controller->AddTransition("A", "B", {.conditions = {{c.parameter, c.mode, c.threshold}}});
        auto& animator = GameObject::Create("Character").Add<Animator>(controller);
        // All three parameters are set from the one value, but the single condition reads only the
        // one named in the case. Sit starts as true, so the IfNot case with 0 also shows that
        // SetBool took effect.
        animator.SetFloat("Amount", float(c.value));
        animator.SetInteger("Count", int(c.value));
        animator.SetBool("Sit", c.value != 0.);
        Tenths(2);
        EXPECT_EQ(animator.CurrentState().IsName("B"), c.taken);
    }
}

TEST_F(AnimatorTest, TransitionsFromAnyStateComeFirstAndDoNotRestartTheirOwnState) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Die", ParameterType::Bool);
    controller->AddState("Idle", Hold("Idle", 0.f));
    controller->AddState("Run", Hold("Run", 1.f));
    controller->AddState("Die", Hold("Die", 2.f, 0.f, 1.f, false));
    // Both transitions hold as soon as Die is set, and this one is added first, so only the
    // priority of the any-state transition keeps the machine out of Run.
    controller->AddTransition("Idle", "Run", {.conditions = {{"Die", ConditionMode::If}}});
    controller->AddAnyStateTransition("Die", {.conditions = {{"Die", ConditionMode::If}}});
    Animator& animator = Make(controller);

    Tenths(1);
    animator.SetBool("Die", true);
    Tenths(5);
    EXPECT_TRUE(animator.CurrentState().IsName("Die"));
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.5f, 1e-5f) << "entered once, in the first of the five frames";
}

TEST_F(AnimatorTest, ExitTimeHoldsTheTransitionBack) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Run", ParameterType::Bool, 1.);
    controller->AddState("Attack", Hold("Attack", 1.f, 0.f, 1.f, false));
    controller->AddState("Run", Hold("Run", 2.f));
    controller->AddState("Idle", Hold("Idle", 0.f));
    controller->AddTransition("Attack", "Run", {.hasExitTime = true, .exitTime = 0.75f});
    controller->AddTransition("Run", "Idle",
                              {.conditions = {{"Run", ConditionMode::IfNot}}, .hasExitTime = true, .exitTime = 0.45f});
    Animator& animator = Make(controller);

    // Time 0.8 is past the exit time of 0.75, yet Attack still plays: the eighth frame tested the
    // transition at 0.7 and only then moved on. The ninth tests at 0.8 and goes to Run, which ends
    // that frame at 0.1.
    Tenths(8);
    EXPECT_TRUE(animator.CurrentState().IsName("Attack"));
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.8f, 1e-4f);
    Tenths(1);
    EXPECT_TRUE(animator.CurrentState().IsName("Run"));

    // Run is cleared after its pass crossed 0.45, so the machine waits for the next pass to cross it.
    Tenths(7);
    animator.SetBool("Run", false);
    // Run stands at 0.1 + 0.7 = 0.8 when the parameter is cleared. Seven more frames bring it to
    // 1.5, past 1.45, but the crossing happens in the last of them after the transitions were
    // tested, so the change comes in the next frame.
    Tenths(7);
    EXPECT_TRUE(animator.CurrentState().IsName("Run"));
    Tenths(2);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
}

TEST_F(AnimatorTest, ACrossFadeBlendsPosesAndAnInterruptedOneStartsFromThePoseShown) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Run", ParameterType::Bool);
    controller->AddState("Idle", Hold("Idle", 0.f));
    controller->AddState("Run", Hold("Run", 2.f, 90.f));
    controller->AddState("Wave", Hold("Wave", -2.f));
    controller->AddTransition("Idle", "Run", {.conditions = {{"Run", ConditionMode::If}}, .duration = 0.4f});
    Animator& animator = Make(controller);

    Tenths(1);
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 0.f);
    animator.SetBool("Run", true);
    // Two frames are 0.2 s of a fade of 0.4 s, so the pose is halfway: x between 0 and 2 is 1, yaw
    // between 0 and 90 degrees is 45.
    Tenths(2);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_NEAR(arm.LocalPosition().x, 1.f, 1e-4f);
    EXPECT_NEAR(Angle(arm.LocalRotation(), AngleAxis(45.f, kUp)), 0.f, 0.05f);

    // Interrupts the fade at half way. The new one counts its 0.4 s from here, so one frame is a
    // quarter: 1 + 0.25 * (-2 - 1) = 0.25. Starting from Run's full pose, 2, would give 1 instead.
    animator.CrossFade("Wave", 0.4f);
    Tenths(1);
    EXPECT_NEAR(arm.LocalPosition().x, 0.25f, 1e-4f) << "a quarter of the way from the pose shown, 1, to -2";
    Tenths(3);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_NEAR(arm.LocalPosition().x, -2.f, 1e-4f);
    EXPECT_NEAR(Angle(arm.LocalRotation(), Quat{}), 0.f, 0.05f);
}

TEST_F(AnimatorTest, ABlendWeighsItsTwoNearestClips) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Speed", ParameterType::Float);
    controller->AddBlendState("Move", "Speed",
                              {{0.f, Hold("Idle", 0.f)}, {1.f, Hold("Walk", 1.f)}, {3.f, Hold("Run", 5.f, 0.f, 0.5f)}});
    Animator& animator = Make(controller);
    struct Case {
        float speed, x, length;
    };
    // Speed 2 lies midway between Walk at 1 and Run at 3: x = (1 + 5) / 2 = 3 and the length (1 +
    // 0.5) / 2 = 0.75 s. Speeds below the first threshold or above the last take the end clip
    // alone.
    for (const Case& c : {Case{2.f, 3.f, 0.75f}, Case{0.5f, 0.5f, 1.f}, Case{-1.f, 0.f, 1.f}, Case{10.f, 5.f, 0.5f}}) {
        SCOPED_TRACE(c.speed);
        animator.SetFloat("Speed", c.speed);
        Tenths(1);
        EXPECT_NEAR(arm.LocalPosition().x, c.x, 1e-4f);
        EXPECT_NEAR(animator.CurrentState().length, c.length, 1e-4f);
    }
}

TEST_F(AnimatorTest, TheSpeedParameterAndTheAnimatorSpeedScaleTime) {
    struct Case {
        float atkSpeed, speed, normalized;
    };
    // Two frames give 0.2 s, scaled by both factors: 0.2 * 2 * 1.5 = 0.6 of a clip of 1 s. With a
    // negative product the state stays at its start instead of running backwards past it.
    for (const Case& c : {Case{1.f, 1.f, 0.2f}, Case{2.f, 1.5f, 0.6f}, Case{1.f, -1.f, 0.f}}) {
        SCOPED_TRACE(c.atkSpeed * c.speed);
        Restart();
        auto controller = std::make_shared<AnimatorController>();
        controller->AddParameter("AtkSpeed", ParameterType::Float, 1.);
        // The parameter has to exist by now, because SetSpeedParameter refuses an unknown name.
        controller->AddState("Attack", Hold("Attack", 0.f, 0.f, 1.f, false)).SetSpeedParameter("AtkSpeed");
        GameObject& root = GameObject::Create("Character");
        root.CreateChild("Body").CreateChild("ArmL");
        auto& animator = root.Add<Animator>(controller);
        animator.SetFloat("AtkSpeed", c.atkSpeed);
        animator.speed = c.speed;
        Tenths(2);
        EXPECT_NEAR(animator.CurrentState().normalizedTime, c.normalized, 1e-5f);
    }
}

TEST_F(AnimatorTest, SwappingTheControllerResetsParametersAndHandsBackUnkeyedChannels) {
    // Placed before the animator is made, so that the rest pose of the arm differs both from zero
    // and from the clip's 3.
    arm.SetLocalPosition({0.5f, 0.f, 0.f});
    auto walk = std::make_shared<AnimatorController>();
    walk->AddParameter("Speed", ParameterType::Float);
    walk->AddState("Walk", Hold("Walk", 3.f));
    auto wave = std::make_shared<AnimatorController>();
    wave->AddParameter("Speed", ParameterType::Float, 5.);
    auto raise = std::make_shared<AnimationClip>("Wave", 1.f, true);
    raise->KeyPosition("Body", {{0.f, kUp}});
    wave->AddState("Wave", raise);
    Animator& animator = Make(walk);

    Tenths(1);
    animator.SetFloat("Speed", 2.f);
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 3.f);
    animator.SetController(wave);
    Tenths(1);
    EXPECT_TRUE(animator.CurrentState().IsName("Wave"));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 5.f);
    // The clip in wave has no curve for the arm, so the arm goes back to its rest position; after
    // the swap back it is Body's turn.
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 0.5f);
    EXPECT_EQ(body.At("Body").LocalPosition(), kUp);

    animator.SetController(walk);
    Tenths(1);
    EXPECT_FLOAT_EQ(arm.LocalPosition().x, 3.f);
    EXPECT_EQ(body.At("Body").LocalPosition(), Vec3{}) << "the rest pose is the one from before any animation";
}

/// Writes what it hears to a shared list.
class Recorder : public StateBehaviour {
public:
    Recorder(std::string state, std::shared_ptr<std::vector<std::string>> heard)
        : state(std::move(state)), heard(std::move(heard)) {}

private:
    void OnEnable(Animator&) override { Hear("enable"); }
    void OnDisable(Animator&) override { Hear("disable"); }
    void OnStateEnter(Animator&, const StateInfo&) override { Hear("enter"); }
    void OnStateUpdate(Animator&, const StateInfo&) override { Hear("update"); }
    void OnStateExit(Animator&, const StateInfo&) override { Hear("exit"); }
    void OnStateMachineExit(Animator&) override { Hear("machine exit"); }
    void Hear(const char* what) { heard->push_back(state + " " + what); }

    std::string state;
    std::shared_ptr<std::vector<std::string>> heard;
};

TEST_F(AnimatorTest, StateBehavioursHearTheirStatesInOrder) {
    auto heard = std::make_shared<std::vector<std::string>>();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Go", ParameterType::Trigger).AddParameter("Leave", ParameterType::Trigger);
    controller->AddState("A", Hold("A", 0.f)).AddBehaviour<Recorder>(std::string("A"), heard);
    controller->AddState("B", Hold("B", 1.f)).AddBehaviour<Recorder>(std::string("B"), heard);
    // At 0.1 s a frame the fade of 0.2 s lasts two frames, in which both states are updated, the
    // leaving one first; A hears its exit only at the end.
    controller->AddTransition("A", "B", {.conditions = {{"Go", ConditionMode::If}}, .duration = 0.2f});
    controller->AddExitTransition("B", {.conditions = {{"Leave", ConditionMode::If}}});
    Animator& animator = Make(controller);

    Tenths(1);
    animator.SetTrigger("Go");
    Tenths(2);
    animator.SetTrigger("Leave");
    Tenths(1);
    body.SetActive(false);
    Tenths(1);

    const std::vector<std::string> expected = {
        "A enable",       "B enable",                           // made on an active object
        "A enter",        "A update",                           // the default state
        "B enter",        "A update",  "B update",              // the cross-fade begins
        "A update",       "B update",  "A exit",                // and ends
        "B machine exit", "B exit",    "A enter",  "A update",  // out through the exit, back to the default
        "A disable",      "B disable",                          // deactivated, then nothing more
    };
    EXPECT_EQ(*heard, expected);
}

TEST_F(AnimatorTest, FloatCurvesSetBoundPropertiesAndRestWhenUnkeyed) {
    auto fade = std::make_shared<AnimationClip>("Fade", 1.f);
    fade->KeyProperty("Alpha", {{0.f, 0.f}, {1.f, 1.f}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Stop", ParameterType::Trigger);
    controller->AddState("Fade", fade);
    controller->AddState("Still", Hold("Still", 0.f));
    controller->AddTransition("Fade", "Still", {.conditions = {{"Stop", ConditionMode::If}}});
    Animator& animator = Make(controller);
    std::vector<float> written;
    // The 0.7 is the rest value, written when the playing state has no curve for Alpha, as in
    // Still.
    animator.BindProperty("Alpha", 0.7f, [&](float value) { written.push_back(value); });

    Tenths(5);
    ASSERT_FALSE(written.empty());
    EXPECT_NEAR(written.back(), 0.5f, 1e-5f);
    animator.SetTrigger("Stop");
    Tenths(1);
    EXPECT_FLOAT_EQ(written.back(), 0.7f);
    const size_t count = written.size();
    Tenths(3);
    EXPECT_EQ(written.size(), count) << "a value that does not change is not written again";
}

TEST_F(AnimatorTest, ADisabledAnimatorStandsStillAndComesBackAsAsked) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "keeping its state" : "resetting");
        Restart();
        GameObject& root = GameObject::Create("Character");
        root.CreateChild("Body").CreateChild("ArmL");
        auto attack = Hold("Attack", 1.f, 0.f, 1.f, false);
        attack->AddEvent(0.5f, "OnAttackFrame");
        // OfClips makes a state of each clip; Idle comes first and is where a reset animator
        // starts again.
        auto controller = AnimatorController::OfClips({Hold("Idle", 0.f), attack});
        auto& animator = root.Add<Animator>(controller);
        animator.keepStateOnDisable = keep;
        int fired = 0;
        animator.OnClipEvent("OnAttackFrame").Add([&] { ++fired; });

        animator.Play("Attack");
        Tenths(3);
        animator.SetEnabled(false);
        // Had time gone on, the clip would have reached 0.3 + 0.5 = 0.8 and fired the event at
        // 0.5.
        Tenths(5);
        EXPECT_EQ(fired, 0);
        EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.3f, 1e-5f);
        animator.SetEnabled(true);
        Tenths(1);
        EXPECT_EQ(animator.CurrentState().IsName("Attack"), keep);
        EXPECT_FLOAT_EQ(root.At("ArmL").LocalPosition().x, keep ? 1.f : 0.f);
    }
}

TEST_F(AnimatorTest, PlayingTheStateThatPlaysGoesOnUnlessATimeIsGiven) {
    auto appear = std::make_shared<AnimationClip>("appear", 0.5f);
    // The empty path addresses the animator's own object, which is why the scale of body is
    // checked.
    appear->KeyScale("", {{0.f, Vec3(0.f)}, {0.5f, kOne}});
    appear->AddEvent(0.f, "OnAppear");
    Animator& animator = Make(AnimatorController::OfClips({appear}));
    int fired = 0;
    animator.OnClipEvent("OnAppear").Add([&] { ++fired; });

    // Calling Play again for the state that plays does not rewind it: three frames are 0.3 s of
    // 0.5 s, so 0.6, where restarting would leave 0.2. The event at the start fires only for the
    // first entry.
    for (int i = 0; i < 3; ++i) {
        animator.Play("appear");
        Tenths(1);
    }
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.6f, 1e-5f);
    EXPECT_NEAR(body.LocalScale().x, 0.6f, 1e-5f);
    EXPECT_EQ(fired, 1);

    // An explicit time starts the state afresh, so the event at 0 fires a second time and one
    // frame leaves 0.1 / 0.5 = 0.2.
    animator.Play("appear", 0.f);
    Tenths(1);
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.2f, 1e-5f);
    EXPECT_NEAR(body.LocalScale().x, 0.2f, 1e-5f);
    EXPECT_EQ(fired, 2);
}

TEST_F(AnimatorTest, NamesThatTheControllerLacksAreIgnored) {
    Animator& animator = Make(AnimatorController::OfClips({Hold("Idle", 0.f)}));
    // Setting an unknown parameter neither throws nor adds it, unlike naming one while the
    // controller is built.
    animator.SetBool("Run", true);
    animator.SetTrigger("Attack");
    EXPECT_FALSE(animator.GetBool("Run"));
    EXPECT_FALSE(animator.HasParameter(Animator::Hash("Run")));
    animator.Play("Victory");
    Tenths(1);
    EXPECT_TRUE(animator.CurrentState().IsName("Idle"));
    // The text alone decides the hash, whether it comes as a literal or as a std::string.
    EXPECT_EQ(Animator::Hash("Run"), Animator::Hash(std::string("Run")));
    EXPECT_NE(Animator::Hash("Run"), Animator::Hash("Idle"));
}

}  // namespace
}  // namespace platform
