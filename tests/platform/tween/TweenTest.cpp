/*
 * Runs single tweens on the fixture's box and checks their values at chosen times, the order of
 * their callbacks and whether their handles are still alive. Times are multiples of the
 * sixteenth-second frame, so an end falls on a frame and can be compared exactly, while points on
 * the way are compared within a tolerance. Tests that go through several cases put the box and the
 * notes back first, because both are shared by all rounds.
 */
#include <stdexcept>

#include "platform/scene/Time.h"
#include "platform/tween/TweenFixture.h"

namespace test {
namespace {

using namespace platform;

TEST_F(TweenTest, MoveFollowsItsEaseAndEndsExactlyOnTime) {
    struct Case {
        bool setsEase;
        Ease ease;
        float halfway;  ///< Share of the way covered at half the time.
    };
    // Without an ease named, out-quad applies.
    for (const Case& c :
         {Case{false, Ease::Linear, 0.75f}, Case{true, Ease::Linear, 0.5f}, Case{true, Ease::InCubic, 0.125f}}) {
        box.SetPosition({});
        notes.clear();
        Tween move = tween::Move(box, {8.f, 0.f, 0.f}, 1.f).OnComplete(Note("complete"));
        if (c.setsEase) move.SetEase(c.ease);
        Run(0.5f);
        ExpectNear(box.Position(), {8.f * c.halfway, 0.f, 0.f});
        EXPECT_TRUE(notes.empty());
        Run(0.5f);
        // Compared exactly, because a tween must finish on the value it was given and not merely
        // close to it.
        EXPECT_EQ(box.Position(), Vec3(8.f, 0.f, 0.f));
        EXPECT_EQ(notes, std::vector<std::string>{"complete"});
        EXPECT_FALSE(move.IsAlive());
    }
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayIsOver) {
    tween::Move(box, {10.f, 0.f, 0.f}, 1.f).SetDelay(0.5f).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_EQ(box.Position(), Vec3());  // untouched while it waits
    box.SetPosition({0.f, 0.f, 4.f});
    // The first 0.25 uses up the delay and the other 0.5 is half of the move. Half way from (0, 0,
    // 4) to (10, 0, 0) is (5, 0, 2); a start taken when the tween was made would give a z of 0.
    Run(0.25f + 0.5f);
    ExpectNear(box.Position(), {5.f, 0.f, 2.f});
}

TEST_F(TweenTest, CompletionRunsBeforeKillUnlessTheTweenIsKept) {
    // The kill callback is set first on purpose: the order in which they run must not depend on
    // the order in which they were set.
    tween::Scale(box, 2.f, 0.25f).OnKill(Note("kill")).OnComplete(Note("complete"));
    Run(0.25f);
    EXPECT_EQ(notes, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_EQ(tween::LiveCount(), 0u);

    notes.clear();
    Tween kept = tween::Scale(box, 3.f, 0.25f).SetAutoKill(false).OnComplete(Note("complete")).OnKill(Note("kill"));
    // Twice the length of the tween, to show that a kept one completes once and then rests.
    Run(0.5f);
    EXPECT_EQ(notes, std::vector<std::string>{"complete"});
    EXPECT_TRUE(kept.IsAlive() && kept.IsComplete() && !kept.IsPlaying());
    EXPECT_EQ(tween::LiveCount(), 1u);
    kept.Kill();
    EXPECT_EQ(notes, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_EQ(tween::LiveCount(), 0u);
}

TEST_F(TweenTest, KeptValueTweenRunsAgainWithChangedValues) {
    int shown = 0;
    Tween count = tween::To(
                      box, [&] { return shown; }, [&](int value) { shown = value; }, 10, 0.5f)
                      .SetEase(Ease::Linear)
                      .SetAutoKill(false)
                      .OnComplete(Note("complete"));
    Run(0.25f);
    EXPECT_EQ(shown, 5);
    Run(0.25f);
    EXPECT_EQ(shown, 10);
    // Replaces both ends, so the next play counts from 10 to 20. After 0.125 of 0.5 seconds it
    // stands at 10 + 10 / 4 = 12.5.
    count.ChangeValues(10, 20);
    count.Play();
    Run(0.125f);
    EXPECT_EQ(shown, 13);  // 12.5 rounds away from zero
    Run(0.375f);
    EXPECT_EQ(shown, 20);
    EXPECT_EQ(notes, (std::vector<std::string>{"complete", "complete"}));
    // The tween holds whole numbers, so a pair of floats does not fit its value type and is
    // refused.
    EXPECT_THROW(count.ChangeValues(0.f, 1.f), std::invalid_argument);
}

TEST_F(TweenTest, TweensOfNoLengthOrDistanceStillComplete) {
    box.SetPosition({1.f, 2.f, 3.f});
    // The order matters: the first maker takes the box to (4, 0, 0), and the later ones read the
    // position only when they are called, so their targets are where the box already stands.
    const std::vector<std::function<Tween()>> makers = {
        [&] {
            return tween::Move(box, {4.f, 0.f, 0.f}, 0.f);
        },
        [&] { return tween::MoveAtSpeed(box, box.Position(), 5.f); },
        [&] { return tween::Jump(box, box.Position(), 2.f, 1, 0.f); },
        [&] { return tween::Path(box, {box.Position()}, 0.25f); },
        [&] { return tween::DelayedCall(box, 0.f, Note("call")); },
        [&] { return tween::Sequence(box); },
    };
    for (size_t i = 0; i < makers.size(); ++i) {
        SCOPED_TRACE(i);
        notes.clear();
        makers[i]().OnComplete(Note("complete")).OnKill(Note("kill"));
        Run(0.25f);
        // Only the last two notes are compared, which leaves room for what the delayed call itself
        // may have added before them.
        EXPECT_EQ(notes.back(), "kill");
        EXPECT_EQ(notes[notes.size() - 2], "complete");
    }
    EXPECT_EQ(box.Position(), Vec3(4.f, 0.f, 0.f));
    // These are the notes of the last maker, the empty sequence, which has nothing to run but its
    // own two callbacks.
    EXPECT_EQ(notes.size(), 2u);
    EXPECT_EQ(tween::LiveCount(), 0u);
}

TEST_F(TweenTest, MoveAtSpeedTakesItsTimeFromTheDistance) {
    // Made 10 units from its target, it would need 0.5 seconds at a speed of 20. From 5 units away
    // it needs 0.25, so the duration must be worked out after the delay.
    Tween move = tween::MoveAtSpeed(box, {0.f, 0.f, 10.f}, 20.f).SetEase(Ease::Linear).SetDelay(0.25f);
    box.SetPosition({0.f, 0.f, 5.f});  // before it begins, so the way is half as long
    // Halfway through the 0.25 seconds that follow the delay, the box has gone 2.5 of the 5 units.
    Run(0.25f + 0.125f);
    EXPECT_FLOAT_EQ(move.Duration(), 0.25f);
    ExpectNear(box.Position(), {0.f, 0.f, 7.5f});
    Run(0.125f);
    EXPECT_EQ(box.Position(), Vec3(0.f, 0.f, 10.f));
    EXPECT_FALSE(move.IsAlive());
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenSilently) {
    GameObject& doomed = GameObject::Create("doomed");
    Tween move = tween::Move(doomed, {5.f, 0.f, 0.f}, 1.f).OnComplete(Note("complete")).OnKill(Note("kill"));
    tween::DelayedCall(doomed, 0.5f, Note("call")).OnKill(Note("call killed"));
    Run(0.25f);
    // Neither the completion nor the kill callbacks may run for a target that is gone, and the
    // delayed call due at 0.5 is dropped with it.
    Destroy(doomed);
    Run(1.f);
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(move.IsAlive());
    EXPECT_EQ(tween::LiveCount(), 0u);
    // The handle outlives its tween harmlessly.
    move.SetEase(Ease::Linear).OnComplete(Note("late")).Kill(true);
    // Restarting through a dead handle must not bring the tween back, and a handle that never had
    // a tween takes a kill without effect.
    move.Restart();
    Tween().Kill();
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, InactiveTargetKeepsMoving) {
    // Switched off before the tween is made, so the whole motion and its completion take place on
    // an inactive object.
    box.SetActive(false);
    tween::Move(box, {2.f, 0.f, 0.f}, 0.5f).OnComplete(Note("complete"));
    Run(0.5f);
    EXPECT_EQ(box.Position(), Vec3(2.f, 0.f, 0.f));
    EXPECT_EQ(notes, std::vector<std::string>{"complete"});
}

TEST_F(TweenTest, RealTimeTweensIgnoreTheTimeScale) {
    // At scale 0 no game time passes, so whatever advances in the next half second runs on real
    // time.
    Time::SetScale(0.f);
    float volume = 0.f;
    tween::Move(box, {1.f, 0.f, 0.f}, 0.5f);
    tween::To(
        box, [&] { return volume; }, [&](float value) { volume = value; }, 1.f, 0.5f)
        .SetRealTime();
    tween::DelayedCall(box, 0.25f, Note("real call")).SetRealTime();
    tween::DelayedCall(box, 0.25f, Note("game call"));
    Run(0.5f);
    EXPECT_EQ(volume, 1.f);
    EXPECT_EQ(notes, std::vector<std::string>{"real call"});
    EXPECT_EQ(box.Position(), Vec3());

    Time::SetScale(0.5f);
    // Half a second at half scale is 0.25 of game time: just enough for the game call, and half of
    // the move.
    Run(0.5f);
    EXPECT_EQ(notes, (std::vector<std::string>{"real call", "game call"}));
    EXPECT_GT(box.Position().x, 0.f);
    EXPECT_LT(box.Position().x, 1.f);  // half of its time has passed
    Run(0.5f);
    EXPECT_EQ(box.Position(), Vec3(1.f, 0.f, 0.f));
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletesFirst) {
    Tween stop = tween::Move(box, {4.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear).OnComplete(Note("complete"));
    stop.OnKill(Note("kill"));
    Run(0.5f);
    stop.Kill();
    // Had the move gone on, this half second would have taken the box to 4.
    Run(0.5f);
    ExpectNear(box.Position(), {2.f, 0.f, 0.f});
    EXPECT_EQ(notes, std::vector<std::string>{"kill"});

    notes.clear();
    // Completing a tween that is still in its delay begins it first.
    Tween finish = tween::Move(box, {0.f, 3.f, 0.f}, 1.f).SetDelay(1.f).OnComplete(Note("complete"));
    finish.OnKill(Note("kill"));
    // No frame runs between this call and the checks, so the jump to the end and both callbacks
    // happen inside the kill itself.
    finish.Kill(true);
    EXPECT_EQ(box.Position(), Vec3(0.f, 3.f, 0.f));
    EXPECT_EQ(notes, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(finish.IsAlive());
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
    GameObject& other = GameObject::Create("other");
    float fov = 60.f;
    tween::Move(box, {1.f, 0.f, 0.f}, 1.f).OnKill(Note("move"));
    tween::To(
        box, [&] { return fov; }, [&](float value) { fov = value; }, 50.f, 1.f)
        .OnComplete(Note("fov done"));
    tween::Scale(other, 2.f, 1.f).OnKill(Note("other"));
    Run(0.25f);
    // The result counts the tweens that were ended. Each of the two has a note on a different
    // callback, so the list shows that they are finished in the order they were made, and that
    // completing also reaches the value tween tied to the box.
    EXPECT_EQ(tween::Kill(box, true), 2);
    EXPECT_EQ(notes, (std::vector<std::string>{"move", "fov done"}));
    EXPECT_EQ(box.Position(), Vec3(1.f, 0.f, 0.f));
    EXPECT_EQ(fov, 50.f);
    EXPECT_EQ(tween::LiveCount(), 1u);
    EXPECT_EQ(tween::Kill(box), 0);
    // Together with the first 0.25 this fills the other object's full second, which shows that its
    // tween was left running.
    Run(0.75f);
    EXPECT_EQ(other.LocalScale(), Vec3(2.f));
}

TEST_F(TweenTest, LoopsRestartOrRunBack) {
    struct Case {
        int loops;
        LoopType type;
        float at;
        float expected;
    };
    // At 1.25 the second pass is a quarter over: a restarting move stands at 1, one running back
    // at 4 - 1 = 3. Running back, an even number of passes ends at the start and an odd number at
    // the target. The endless one is halfway through its eleventh pass at 10.5.
    const Case cases[] = {
        {2, LoopType::Restart, 1.25f, 1.f}, {2, LoopType::Restart, 2.f, 4.f}, {2, LoopType::Yoyo, 1.25f, 3.f},
        {2, LoopType::Yoyo, 2.f, 0.f},      {3, LoopType::Yoyo, 3.f, 4.f},    {-1, LoopType::Restart, 10.5f, 2.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        notes.clear();
        box.SetPosition({});
        Tween loop = tween::Move(box, {4.f, 0.f, 0.f}, 1.f)
                         .SetEase(Ease::Linear)
                         .SetLoops(c.loops, c.type)
                         .OnComplete(Note("complete"));
        Run(c.at);
        ExpectNear(box.Position(), {c.expected, 0.f, 0.f});
        // A negative count loops without end, so it is not over at any time.
        const bool isOver = c.loops > 0 && c.at >= float(c.loops);
        EXPECT_EQ(loop.IsAlive(), !isOver);
        EXPECT_EQ(notes.size(), isOver ? 1u : 0u);
        // Ends the loops that are still running, which would otherwise go on moving the box in the
        // next case.
        loop.Kill();
    }
}

TEST_F(TweenTest, PauseRestartAndRewind) {
    Tween move = tween::Move(box, {4.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear);
    Run(0.25f);
    move.Pause();
    // The paused half second must not count: the move resumes from 1 and stands at 2 after another
    // 0.25.
    Run(0.5f);
    ExpectNear(box.Position(), {1.f, 0.f, 0.f});
    EXPECT_FALSE(move.IsPlaying());
    move.Play();
    Run(0.25f);
    ExpectNear(box.Position(), {2.f, 0.f, 0.f});
    // Both go back to the start that it took when it began.
    move.Restart();
    // Checked before any frame runs, so going back takes effect at once.
    EXPECT_EQ(box.Position(), Vec3());
    Run(0.25f);
    ExpectNear(box.Position(), {1.f, 0.f, 0.f});
    move.Rewind();
    // Unlike a restart, a rewind leaves the tween stopped: it is alive, but time no longer moves
    // it.
    Run(0.5f);
    EXPECT_EQ(box.Position(), Vec3());
    EXPECT_TRUE(move.IsAlive());
}

TEST_F(TweenTest, RotationsGoTheShortWayOrThroughWholeTurns) {
    // A quarter turn to the left, given as three quarters to the right.
    tween::Rotate(box, Vec3{0.f, 270.f, 0.f}, 1.f).SetEase(Ease::Linear);
    Run(0.5f);
    // Halfway along the long way round would be 135 degrees. Rotations are compared by the angle
    // between them, since different Euler angles can name the same rotation.
    EXPECT_LT(Angle(box.Rotation(), Euler(0.f, -45.f, 0.f)), 0.01f);
    Run(0.5f);
    EXPECT_LT(Angle(box.Rotation(), Euler(0.f, -90.f, 0.f)), 0.01f);

    // Five turns and an eighth about z: halfway is two and a half turns and a sixteenth round.
    GameObject& wheel = GameObject::Create("wheel");
    // 1845 is 5 * 360 + 45. Taken the short way the wheel would turn by 45 degrees only and stand
    // at -22.5 halfway, not at -922.5, which looks like -202.5.
    tween::LocalRotate(wheel, {0.f, 0.f, -1845.f}, 1.f, RotateMode::WholeTurns).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_LT(Angle(wheel.LocalRotation(), Euler(0.f, 0.f, -922.5f)), 0.01f);
    Run(0.5f);
    EXPECT_LT(Angle(wheel.LocalRotation(), Euler(0.f, 0.f, -45.f)), 0.01f);
}

TEST_F(TweenTest, LookAtAimsFromWhereTheObjectIsWhenItBegins) {
    box.SetPosition({0.f, 0.f, 5.f});
    tween::LookAt(box, {10.f, 0.f, 5.f}, 0.5f).SetDelay(0.25f);
    // Moved during the delay. From the old place the target lies straight along x; from the origin
    // it lies along (10, 0, 5).
    box.SetPosition({});
    Run(0.75f);
    ExpectNear(box.Forward(), Normalize(Vec3(10.f, 0.f, 5.f)));
}

TEST_F(TweenTest, JumpHopsOverTheStraightLine) {
    // Two hops of height 3 in one second, so each takes 0.5 seconds and covers 2 units, with its
    // top in the middle.
    tween::Jump(box, {4.f, 0.f, 0.f}, 3.f, 2, 1.f).SetEase(Ease::Linear);
    Run(0.25f);
    ExpectNear(box.Position(), {1.f, 3.f, 0.f});  // top of the first hop
    Run(0.25f);
    ExpectNear(box.Position(), {2.f, 0.f, 0.f});  // down between the hops
    Run(0.5f);
    EXPECT_EQ(box.Position(), Vec3(4.f, 0.f, 0.f));
}

TEST_F(TweenTest, PathRunsAtAnEvenPaceAndLoops) {
    // The way from the box through both points is 1 + 3 = 4 units in 2 seconds, so 2 units a
    // second whatever the length of each leg. At 1.5 seconds it has gone 3 units: one along x and
    // two along z.
    Tween path = tween::Path(box, {{1.f, 0.f, 0.f}, {1.f, 0.f, 3.f}}, 2.f).SetEase(Ease::Linear);
    path.SetLoops(-1, LoopType::Restart);
    Run(0.5f);
    ExpectNear(box.Position(), {1.f, 0.f, 0.f});
    Run(1.f);
    ExpectNear(box.Position(), {1.f, 0.f, 2.f});
    // At 2.25 the second pass is 0.25 old and has gone half a unit.
    Run(0.75f);
    ExpectNear(box.Position(), {0.5f, 0.f, 0.f});  // on again from its start
    path.Rewind();
    EXPECT_EQ(box.Position(), Vec3());
}

TEST_F(TweenTest, PunchesSwingAboutTheStartAndComeBack) {
    for (float elasticity : {0.f, 1.f}) {
        box.SetLocalScale(kOne);
        tween::PunchScale(box, {1.f, 0.f, 0.5f}, 1.f, 5, elasticity);
        float most = 0.f, least = 0.f;
        // Stops one frame short of the full second, so the extremes are gathered while the punch
        // still swings. The frame after the loop is the sixteenth and must restore the scale
        // exactly.
        for (int frame = 0; frame < 15; ++frame) {
            Step(1, kFrame);
            const float along = box.LocalScale().x - 1.f;
            most = std::max(most, along);
            least = std::min(least, along);
            EXPECT_FLOAT_EQ(box.LocalScale().y, 1.f);
        }
        Step(1, kFrame);
        EXPECT_EQ(box.LocalScale(), kOne);
        EXPECT_GT(most, 0.3f);
        // Without elasticity the scale only swells and returns; with it, the swing also passes
        // below the start.
        if (elasticity == 0.f) {
            EXPECT_EQ(least, 0.f);
        } else {
            EXPECT_LT(least, -0.1f);
        }
    }
}

TEST_F(TweenTest, ThrowingCallbackEndsOnlyThatCall) {
    tween::Move(box, {1.f, 0.f, 0.f}, 0.25f)
        .OnComplete([] { throw std::runtime_error("from the game"); })
        .OnKill(Note("kill"));
    tween::DelayedCall(box, 0.25f, Note("next"));
    // Tells the fixture that one exception is meant to be reported in this test.
    expectedExceptions = 1;
    Run(0.25f);
    // The throw costs the tween neither its kill callback nor the other tween its turn in the same
    // frame.
    EXPECT_EQ(notes, (std::vector<std::string>{"kill", "next"}));
}

TEST_F(TweenTest, TweensEndWithTheApplication) {
    // Kept alive on purpose, so that it is the restart of the application that ends it and not its
    // own completion.
    Tween kept = tween::Move(box, {1.f, 0.f, 0.f}, 1.f).SetAutoKill(false);
    EXPECT_EQ(tween::LiveCount(), 1u);
    Restart();
    EXPECT_FALSE(kept.IsAlive());
    EXPECT_EQ(tween::LiveCount(), 0u);
}

}  // namespace
}  // namespace test
