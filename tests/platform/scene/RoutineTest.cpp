/*
 * Runs coroutines and timers on a host component and checks when they resume within a frame, which
 * clock they follow and what ends them. A routine runs inside StartRoutine up to its first wait,
 * then continues in the frame loop after Update, or after LateUpdate when it waits for the end of
 * the frame. Routines write into the same log as the host's hooks, so the order of entries shows
 * where they ran.
 */
#include <gmock/gmock.h>

#include "platform/scene/Log.h"
#include "platform/scene/Probe.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"
#include "support/WorldTest.h"

namespace test {
namespace {

using platform::GameObject;
using platform::Routine;
using platform::Task;
using ::testing::ElementsAre;

class RoutineTest : public WorldTest {
protected:
    // Adding the probe already writes Awake and OnEnable, so the log is cleared after the host is
    // made.
    RoutineTest() : host(GameObject::Create("host").Add<Probe>("host", log)) { log.clear(); }

    // Outlives the application, whose end still runs hooks.
    static inline std::vector<std::string> log;
    // Owned by its object, so it must not be used once that object has been destroyed.
    Probe& host;
};

// The log is kept by reference across the waits and must outlive the routine. With 2 frames it
// writes two entries and then, on its third run, "done".
Routine CountFrames(std::vector<std::string>& log, int frames) {
    for (int i = 0; i < frames; ++i) {
        log.push_back("frame " + std::to_string(platform::Time::FrameCount()));
        co_await platform::NextFrame();
    }
    log.push_back("done");
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndThenOnceAFrameAfterUpdate) {
    Step();
    log.clear();
    host.onUpdate = [&](Probe& self) {
        self.onUpdate = nullptr;
        self.StartRoutine(CountFrames(log, 2));
    };
    // These are frames 2, 3 and 4. The routine writes "frame 2" inside the host's Update, then
    // resumes between Update and LateUpdate, and is done in frame 4.
    Step(3);
    EXPECT_THAT(log, ElementsAre("host:Update", "frame 2", "host:LateUpdate", "host:Update", "frame 3",
                                 "host:LateUpdate", "host:Update", "done", "host:LateUpdate"));
}

Routine Waits(std::vector<std::string>& log) {
    co_await platform::WaitSeconds(0.5f);
    log.push_back("game");
}

Routine RealWaits(std::vector<std::string>& log) {
    co_await platform::WaitRealSeconds(0.5f);
    log.push_back("real");
}

TEST_F(RoutineTest, AtTimeScaleZeroGameWaitsStandStillWhileUpdatesAndRealWaitsGoOn) {
    platform::Time::SetScale(0.f);
    host.StartRoutine(Waits(log));
    host.StartRoutine(RealWaits(log));
    // Sixty frames pass with no game time, so the real wait of 0.5 s ends and the game wait has
    // not begun to count.
    StepSeconds(1.f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "host:Update"), 60);
    EXPECT_EQ(platform::Time::Now(), 0.f);
    EXPECT_NE(std::find(log.begin(), log.end(), "real"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "game"), log.end());
    platform::Time::SetScale(1.f);
    StepSeconds(0.6f);
    EXPECT_NE(std::find(log.begin(), log.end(), "game"), log.end());
}

// The flag is read anew through the reference at each test, so it must live as long as the routine
// waits.
Routine UntilThenEndOfFrame(std::vector<std::string>& log, const bool& flag) {
    co_await platform::WaitUntil([&flag] { return flag; });
    log.push_back("until");
    co_await platform::EndOfFrame();
    log.push_back("end of frame");
}

TEST_F(RoutineTest, WaitUntilTestsOnceAFrameAndEndOfFrameComesAfterLateUpdate) {
    bool flag = false;
    Step();
    host.StartRoutine(UntilThenEndOfFrame(log, flag));
    Step(2);
    log.clear();
    // Set during Update, the flag is seen by the test that follows in the same frame.
    host.onUpdate = [&](Probe&) { flag = true; };
    Step();
    EXPECT_THAT(log, ElementsAre("host:Update", "until", "host:LateUpdate", "end of frame"));
}

// The task comes by reference because it is assigned only after StartRoutine returns, when this
// routine has already run to its first wait. A copy taken at the call would still be empty.
Routine StopsItself(std::vector<std::string>& log, const Task& self) {
    co_await platform::NextFrame();
    log.push_back("before");
    // The copy stands for the same routine. Stopping does not cut the code short here; it keeps
    // the routine from resuming after its next wait.
    Task(self).Stop();
    log.push_back("runs on");
    co_await platform::NextFrame();
    log.push_back("never");
}

Routine StopsEverything(std::vector<std::string>& log, platform::Ref<Probe> host) {
    co_await platform::NextFrame();
    host->StopAllRoutines();
    log.push_back("stopping all");
    co_await platform::NextFrame();
    log.push_back("never");
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrAllOfItsHost) {
    host.onUpdate = nullptr;
    Task self;
    self = host.StartRoutine(StopsItself(log, self));
    // At 100 frames it would far outlast the three steps, so it can only have ended by being
    // stopped.
    const Task counter = host.StartRoutine(CountFrames(log, 100));
    const Task stopper = host.StartRoutine(StopsEverything(log, host));
    Step(3);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_FALSE(counter.IsRunning());
    EXPECT_FALSE(stopper.IsRunning());
    EXPECT_EQ(std::count(log.begin(), log.end(), "never"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "runs on"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "stopping all"), 1);
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheHostStopsItsRoutines) {
    const Task running = host.StartRoutine(CountFrames(log, 100));
    host.Node().SetActive(false);
    // Deactivation stops the routine at once, with no frame between, while Destroy below needs a
    // step.
    EXPECT_FALSE(running.IsRunning());
    EXPECT_FALSE(host.StartRoutine(CountFrames(log, 100)).IsRunning()) << "an inactive host starts nothing";
    host.Node().SetActive(true);
    const Task again = host.StartRoutine(CountFrames(log, 100));
    platform::Destroy(host.Node());
    Step();
    EXPECT_FALSE(again.IsRunning());
}

Routine Fails() {
    // The wait makes the failure come from a later frame and not from within the call that starts
    // it.
    co_await platform::NextFrame();
    throw std::runtime_error("inner failure");
}

Routine Awaits(std::vector<std::string>& log) {
    co_await CountFrames(log, 1);
    log.push_back("inner finished");
    co_await Fails();
    log.push_back("never");
}

TEST_F(RoutineTest, AwaitedRoutinesRunInsideTheirCallerAndPassOnFailures) {
    platform::Log::SetEnabled(false);
    expectedExceptions = 1;
    const Task task = host.StartRoutine(Awaits(log));
    Step(3);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_NE(std::find(log.begin(), log.end(), "inner finished"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "never"), log.end());
    // The failure passes through two routines but is counted once.
    EXPECT_EQ(platform::Log::ExceptionCount(), 1);
}

TEST_F(RoutineTest, TimersRunOnTheirClockUntilCancelledOrTheirOwnerIsGone) {
    namespace timers = platform::timers;
    int once = 0, every = 0, real = 0, cancelled = 0, orphaned = 0;
    timers::After(host, 0.5f, [&] { ++once; });
    const Task repeating = timers::Every(host, 0.f, 0.25f, [&] { ++every; });
    timers::After(
        host, 0.5f, [&] { ++real; }, timers::Clock::Real);
    // Stopped before a frame has run, so it never fires.
    timers::After(host, 0.1f, [&] { ++cancelled; }).Stop();
    GameObject& other = GameObject::Create("other");
    timers::Every(other, 0.f, 0.f, [&] { ++orphaned; });
    Step();
    platform::Destroy(other);
    Step();
    // With no interval it fires once a frame, and the second time comes from the frame in which
    // its owner is destroyed.
    EXPECT_EQ(orphaned, 2);

    platform::Time::SetScale(0.f);
    // While game time stands still, only the timer on the real clock reaches its 0.5 s.
    StepSeconds(1.f);
    EXPECT_EQ(once, 0);
    EXPECT_EQ(real, 1);
    platform::Time::SetScale(1.f);
    // With the two frames stepped at the start, game time is now just past 1 s, enough for the
    // fifth repeat.
    StepSeconds(1.f);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(every, 5) << "at 0, 0.25, 0.5, 0.75 and 1 game seconds";
    timers::CancelAll(host);
    EXPECT_FALSE(repeating.IsRunning());
    StepSeconds(1.f);
    EXPECT_EQ(every, 5);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(orphaned, 2);
}

}  // namespace
}  // namespace test
