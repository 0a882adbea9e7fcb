/*
 * Builds tweens into sequences on the fixture's box, steps the world in frames of a sixteenth of a
 * second, and compares positions and the order of callbacks with the timeline worked out by hand.
 * The callbacks append names to the shared notes, so one vector shows both what ran and when. The
 * tests cover layout, looping, replaying, killing, destroyed targets and the appends that are
 * refused.
 */
#include <stdexcept>

#include "platform/tween/TweenFixture.h"

namespace test {
namespace {

using namespace platform;

// The timeline lasts 2 seconds: the move fills 0 to 1 with the scale beside it from 0 to 0.5, the
// value runs from 0.25 to 0.5, the interval from 1 to 1.5, then come the call and the last move.
TEST_F(TweenTest, SequencePartsBeginWhenTheTimelineReachesThem) {
    GameObject& other = GameObject::Create("other");
    float alpha = 0.f;
    tween::Sequence(box)
        .Append(tween::Move(box, {4.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear))
        .Join(tween::Scale(other, 2.f, 0.5f).SetEase(Ease::Linear))
        .Insert(0.25f, tween::To(
                           box, [&] { return alpha; }, [&](float value) { alpha = value; }, 1.f, 0.25f)
                           .SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] {
            notes.push_back("call");
            box.SetPosition({0.f, 0.f, 8.f});
        })
        .Append(tween::Move(box, {}, 0.5f).SetEase(Ease::Linear))
        .OnComplete(Note("done"));
    // At 0.375 the move has covered 4 * 0.375 = 1.5, the scale is three quarters of the way from 1
    // to 2, and the inserted value is 0.125 into its 0.25 seconds, hence 0.5.
    Run(0.375f);
    ExpectNear(box.Position(), {1.5f, 0.f, 0.f});
    EXPECT_FLOAT_EQ(other.LocalScale().x, 1.75f);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    // Now at 1.375, inside the interval: the first move is over and the call at 1.5 is still to
    // come.
    Run(1.f);
    EXPECT_EQ(box.Position(), Vec3(4.f, 0.f, 0.f));
    EXPECT_TRUE(notes.empty());
    // The call moves the box, and the last move starts from there: a finished part does not hold its target.
    Run(0.125f);
    EXPECT_EQ(notes, std::vector<std::string>{"call"});
    // The last move begins in the frame of the call with no time spent yet, so z is still exactly
    // 8.
    EXPECT_EQ(box.Position(), Vec3(0.f, 0.f, 8.f));
    Run(0.25f);
    ExpectNear(box.Position(), {0.f, 0.f, 4.f});
    Run(0.25f);
    EXPECT_EQ(box.Position(), Vec3());
    EXPECT_EQ(notes, (std::vector<std::string>{"call", "done"}));
    EXPECT_EQ(tween::LiveCount(), 0u);
}

// One pass takes 0.5 seconds, since the calls take no time, and two passes take 1 second.
TEST_F(TweenTest, SequenceLoopsRunTheirCallsAndPartsAgain) {
    Sequence sequence = tween::Sequence(box);
    sequence.AppendCallback(Note("start"))
        .Append(tween::MoveY(box, 2.f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Note("end"))
        .SetLoops(2);
    Run(0.25f);
    EXPECT_EQ(notes, std::vector<std::string>{"start"});
    EXPECT_FLOAT_EQ(box.Position().y, 1.f);
    // At 0.75 the second pass is half over, so the frame at 0.5 ran both the first "end" and the
    // second "start". A height of 1 shows that the move went back to 0; starting from the 2 it had
    // reached, it would have stayed there.
    Run(0.5f);
    EXPECT_EQ(notes, (std::vector<std::string>{"start", "end", "start"}));
    EXPECT_FLOAT_EQ(box.Position().y, 1.f);
    Run(0.25f);
    EXPECT_EQ(notes, (std::vector<std::string>{"start", "end", "start", "end"}));
    EXPECT_FLOAT_EQ(box.Position().y, 2.f);
    EXPECT_FALSE(sequence.IsAlive());
}

TEST_F(TweenTest, KeptSequenceReplaysFromItsFirstStart) {
    // Two parts move the same height; going back must leave the first one's start.
    Sequence hint = tween::Sequence(box);
    // The second move has no length, so it sets the height to -1 at 0.5, the moment the first one
    // arrives at 2.
    hint.Append(tween::MoveY(box, 2.f, 0.5f)).Append(tween::MoveY(box, -1.f, 0.f)).SetAutoKill(false);
    // Paused before any frame runs, so the half second that follows leaves the box at 0.
    hint.Pause();
    Run(0.5f);
    EXPECT_EQ(box.Position().y, 0.f);
    // The second round restarts a sequence that is already complete, with the box at -1 instead of
    // at its start.
    for (int play = 0; play < 2; ++play) {
        hint.Restart();
        Run(0.25f);
        EXPECT_GT(box.Position().y, 0.f);
        Run(0.25f);
        EXPECT_EQ(box.Position().y, -1.f);
        EXPECT_TRUE(hint.IsComplete());
    }
    hint.Rewind();
    EXPECT_EQ(box.Position().y, 0.f);
    EXPECT_EQ(tween::LiveCount(), 1u);
}

// With completion, the rest of the timeline plays out in order before any kill callback. In both
// cases the part's kill callback comes before that of the sequence.
TEST_F(TweenTest, KillingASequenceEndsItsParts) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        notes.clear();
        // Both rounds share the box and the notes, so each must begin from a clean state.
        box.SetPosition({});
        Sequence sequence = tween::Sequence(box);
        sequence.Append(tween::Move(box, {1.f, 0.f, 0.f}, 1.f).OnComplete(Note("part done")).OnKill(Note("part kill")))
            .AppendCallback(Note("call"))
            .OnComplete(Note("done"))
            .OnKill(Note("kill"));
        Run(0.25f);
        sequence.Kill(complete);
        if (complete) {
            EXPECT_EQ(notes, (std::vector<std::string>{"part done", "call", "done", "part kill", "kill"}));
            EXPECT_EQ(box.Position(), Vec3(1.f, 0.f, 0.f));
        } else {
            EXPECT_EQ(notes, (std::vector<std::string>{"part kill", "kill"}));
            EXPECT_LT(box.Position().x, 1.f);
        }
    }
}

TEST_F(TweenTest, SequenceGoesOnWithoutADestroyedPartButEndsWithItsOwner) {
    GameObject& doomed = GameObject::Create("doomed");
    GameObject& owner = GameObject::Create("owner");
    tween::Sequence(box)
        .Append(tween::Move(doomed, {1.f, 0.f, 0.f}, 0.5f).OnComplete(Note("doomed done")))
        .Append(tween::Move(box, {1.f, 0.f, 0.f}, 0.5f))
        .OnComplete(Note("done"));
    tween::Sequence(owner).AppendInterval(0.5f).AppendCallback(Note("owner call")).OnKill(Note("owner kill"));
    // Both objects are destroyed while their sequences are running. The further second takes the
    // time to 1.125, past the end of the longer timeline.
    Run(0.125f);
    Destroy(doomed);
    Destroy(owner);
    Run(1.f);
    // The destroyed part does not report completion, yet its sequence does. The sequence whose
    // owner is gone runs neither its call nor its kill callback.
    EXPECT_EQ(notes, std::vector<std::string>{"done"});
    EXPECT_EQ(box.Position(), Vec3(1.f, 0.f, 0.f));
}

TEST_F(TweenTest, SequencePartsAreLaidOutOnlyBeforeAnythingRuns) {
    Tween ran = tween::Move(box, {1.f, 0.f, 0.f}, 1.f);
    Sequence early = tween::Sequence(box);
    Tween part = tween::Scale(box, 2.f, 1.f);
    early.Append(part);
    EXPECT_EQ(tween::LiveCount(), 2u);  // the sequence counts once with its part
    // A single frame is enough to count as having run, both for the lone move and for the
    // sequence.
    Step(1, kFrame);
    EXPECT_THROW(tween::Sequence(box).Append(ran), std::invalid_argument);
    // A move at a given speed knows its length only once it begins, so it cannot be given a place
    // on a timeline beforehand.
    EXPECT_THROW(tween::Sequence(box).Append(tween::MoveAtSpeed(box, {}, 1.f)), std::invalid_argument);
    EXPECT_THROW(tween::Sequence(box).Append(part), std::invalid_argument);
    EXPECT_THROW(early.AppendInterval(1.f), std::logic_error);
    // A part is driven by its sequence alone.
    part.Kill();
    part.Pause();
    // Had the kill or the pause taken effect, the scale would not arrive at 2.
    Run(1.f);
    EXPECT_EQ(box.LocalScale(), Vec3(2.f));
}

}  // namespace
}  // namespace test
