/*
 * Steps a whole application by hand and checks what a frame does: the order of its stages and
 * hooks, how real time becomes game time and fixed steps, and what still runs while the
 * application is held. Hooks and stage listeners write into one shared log, whose order is then
 * compared. The later tests replace the application to check its calendar, the end of its state,
 * and that a seed decides a run.
 */
#include <gmock/gmock.h>

#include "platform/scene/Application.h"
#include "platform/scene/Probe.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "support/WorldTest.h"

namespace test {
namespace {

using platform::FrameStage;
using platform::Time;
using ::testing::ElementsAre;

class ApplicationTest : public WorldTest {
protected:
    // The log is static, so it still holds what the previous test wrote, including hooks run while
    // its application ended.
    ApplicationTest() { log.clear(); }

    // Outlives the application, whose end still runs hooks.
    static inline std::vector<std::string> log;
};

/// Counts fixed updates.
class Stepper : public platform::Component {
public:
    int steps = 0;

private:
    void FixedUpdate() override { ++steps; }
};

TEST_F(ApplicationTest, AFrameRunsItsStagesInOrder) {
    Probe& probe = platform::GameObject::Create("probe").Add<Probe>("p", log);
    probe.onUpdate = [](Probe& self) {
        // The log is a parameter and not a capture: the lambda object is gone when the routine
        // resumes, while parameters live on in the coroutine's own frame.
        self.StartRoutine([](std::vector<std::string>& into) -> platform::Routine {
            co_await platform::EndOfFrame();
            into.push_back("end of frame");
        }(self.log));
    };
    for (int stage = 0; stage < int(FrameStage::Count); ++stage) {
        app->At(FrameStage(stage)).Add([stage] { log.push_back("stage " + std::to_string(stage)); });
    }
    Step(1, 0.02f);
    log.erase(log.begin(), log.begin() + 2);  // Awake and OnEnable
    EXPECT_THAT(log,
                ElementsAre("stage 0", "p:Start", "stage 1", "stage 2", "stage 3", "p:Update", "stage 4", "stage 5",
                            "stage 6", "p:LateUpdate", "stage 7", "stage 8", "end of frame", "stage 9"));
}

TEST_F(ApplicationTest, FrameTimeIsCappedAndScaledAndFixedStepsFollowGameTime) {
    Stepper& stepper = platform::GameObject::Create("stepper").Add<Stepper>();
    // Sixty frames make one second, which is 50 fixed steps of 0.02 s.
    Step(60, kFrameSeconds);
    EXPECT_EQ(stepper.steps, 50);
    // The 3 s frame counts as 0.1 s, which adds 5 fixed steps and not 150.
    Step(1, 3.f);
    EXPECT_FLOAT_EQ(Time::RealDelta(), 0.1f);
    EXPECT_EQ(stepper.steps, 55);
    Time::SetScale(0.5f);
    // At half scale this frame gives 0.05 s of game time, room for two more fixed steps. Game time
    // is then 1 + 0.1 + 0.05 = 1.15 s and real time 1 + 0.1 + 0.1 = 1.2 s.
    Step(1, 0.1f);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.05f);
    EXPECT_NEAR(Time::Now(), 1.15f, 1e-4f);
    EXPECT_NEAR(Time::RealNow(), 1.2f, 1e-4f);
    EXPECT_EQ(Time::FrameCount(), 62);
    EXPECT_EQ(stepper.steps, 57);
}

TEST_F(ApplicationTest, WhileHeldOnlyTheDeviceStagesRun) {
    platform::GameObject::Create("probe").Add<Probe>("p", log);
    Step();
    log.clear();
    for (int stage = 0; stage < int(FrameStage::Count); ++stage) {
        app->At(FrameStage(stage)).Add([stage] { log.push_back("stage " + std::to_string(stage)); });
    }
    app->SetHeld(true);
    Step(10);
    EXPECT_EQ(Time::FrameCount(), 1);
    // Ten held frames of five stages each make 50 entries, so one hook from the probe would break
    // the count.
    EXPECT_EQ(log.size(), 50u) << "no hooks";
    EXPECT_THAT(std::vector(log.begin(), log.begin() + 5),
                ElementsAre("stage 0", "stage 2", "stage 3", "stage 8", "stage 9"));
    EXPECT_FLOAT_EQ(app->FrameSeconds(), kFrameSeconds);
}

TEST_F(ApplicationTest, TheCalendarRunsWithTheFramesAndCanBeShifted) {
    const auto start = std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 50));
    // Ended first, because the assignment alone would build the new application while the old one
    // is still alive.
    app.reset();
    app = std::make_unique<platform::Application>(
        platform::AppOptions{.dataFolder = dataFolder.Path(), .calendarStart = start});
    // The calendar moves by the full 30 * 0.5 = 15 s, although game time caps a frame at 0.1 s.
    Step(30, 0.5f);
    platform::Calendar::Shift(std::chrono::hours(-7));
    EXPECT_EQ(platform::Calendar::Now() - start, std::chrono::seconds(15) - std::chrono::hours(7));
}

struct Witness {
    std::vector<std::string>* ends = nullptr;
    std::string name;
    ~Witness() {
        if (ends) ends->push_back(name);
    }
};
// State is looked up by type, so two types give two separate states to end.
struct First : Witness {};
struct Second : Witness {};

TEST_F(ApplicationTest, StateEndsWithTheApplicationInReverseOrder) {
    std::vector<std::string> ends;
    platform::AppState<First>() = {{&ends, "first"}};
    platform::AppState<Second>() = {{&ends, "second"}};
    ends.clear();  // the temporaries
    Restart();
    EXPECT_THAT(ends, ElementsAre("second", "first"));
    EXPECT_EQ(platform::AppState<First>().ends, nullptr) << "a new application starts clean";
}

/// Lives a random while, and is ended by a random timer if that comes first.
class Wanderer : public platform::Component {
public:
    std::string name;
    std::vector<std::string>* log = nullptr;

private:
    void Start() override {
        // The routine runs at once up to its wait and so draws its random time before the timer
        // does; swapping the two calls would change what a seed gives. Whichever fires first
        // destroys the node, which also ends the other.
        StartRoutine(Live(this));
        platform::timers::After(*this, platform::Random().Range(0.f, 0.4f), [this] {
            log->push_back(name + " timed out at frame " + std::to_string(Time::FrameCount()));
            platform::Destroy(Node());
        });
    }
    static platform::Routine Live(platform::Ref<Wanderer> self) {
        co_await platform::WaitSeconds(platform::Random().Range(0.f, 0.4f));
        self->log->push_back(self->name + " ended at frame " + std::to_string(Time::FrameCount()));
        platform::Destroy(self->Node());
    }
};

/// Makes wanderers at random.
class Spawner : public platform::Component {
public:
    std::vector<std::string>* log = nullptr;
    bool drawsCosmetic = false;

private:
    void Update() override {
        if (drawsCosmetic) platform::CosmeticRandom().Value();
        // The limit is tested first, so a spawner that is done draws no more game random numbers.
        if (made >= kMost || platform::Random().Range(0, 3) != 0) return;
        Wanderer& wanderer = platform::GameObject::Create("wanderer").Add<Wanderer>();
        // Setting the fields after Add is in time, because Start, which leads to their use, runs
        // later than Add.
        wanderer.name = "w" + std::to_string(made++);
        wanderer.log = log;
    }

    static constexpr int kMost = 40;
    int made = 0;
};

TEST_F(ApplicationTest, OneSeedGivesOneRunAndCosmeticDrawsChangeNothing) {
    auto run = [this](uint64_t seed, bool drawsCosmetic) {
        log.clear();
        Restart(seed);
        Spawner& spawner = platform::GameObject::Create("spawner").Add<Spawner>();
        spawner.log = &log;
        spawner.drawsCosmetic = drawsCosmetic;
        Step(120);
        return log;
    };
    const auto first = run(42, false);
    // Guards the comparisons below, since two empty logs would be equal too.
    EXPECT_GT(first.size(), 20u);
    EXPECT_EQ(run(42, true), first);
    EXPECT_NE(run(43, false), first);
}

}  // namespace
}  // namespace test
