/*
 * Carries one run of the game from the making of the platform's state, through its frames, to the
 * teardown. RunFrame settles the frame's time, then either plays a whole game frame through
 * RunGame or, while held, raises only the stages that go on regardless. Hooks, routines and
 * systems depend on each other's results, so the order of calls in RunGame is part of its
 * behaviour. What State makes is listed by Keep, and the destructor frees it from the back.
 */
#include "platform/scene/Application.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/Log.h"
#include "platform/scene/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/detail/Clocks.h"
#include "platform/scene/detail/Lifecycle.h"
#include "platform/scene/detail/Scheduler.h"

namespace platform {

namespace {
constexpr float kMaxFrameSeconds = 0.1f;
/// Lets a step that float rounding left a hair short still run.
constexpr double kStepTolerance = 1e-6;
}  // namespace

std::filesystem::path DefaultAssetFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::current_path() : program.parent_path()) / "assets";
}

Application::Application(AppOptions options) : options(std::move(options)) {
    if (current) throw std::logic_error("an application is running already");
    if (!this->options.dataFolder.empty()) std::filesystem::create_directories(this->options.dataFolder);
    // Set before any state is made, because AppState reaches the application through it.
    current = this;
    // The platform's own state first, so that it outlives the game's.
    State<Clocks>();
    Log::ExceptionCount();
    Random();
    Lifecycle::Prepare();
    Scheduler::Prepare();
    Scenes();
}

Application::~Application() {
    isQuitting = true;
    Guarded([] { Scenes().DestroyEverything(); });
    Lifecycle::FreeGraveyard();
    Scheduler::StopAll();
    RunStage(FrameStage::Commit);
    // Each state is unlisted before it is destroyed. One that a destructor asks for anew is
    // appended, and a later pass frees it.
    while (!states.empty()) {
        auto [slot, state] = std::move(states.back());
        states.pop_back();
        slots[slot] = nullptr;
        state.reset();
    }
    current = nullptr;
}

void Application::RunFrame(float realSeconds) {
    Clocks& clocks = State<Clocks>();
    // The calendar gets the whole time while the game's frame stops at 0.1 seconds: a frame of
    // 0.25 counts as 0.25 here and as 0.1 below. Negative times count as 0 in both.
    clocks.calendarRun += std::chrono::duration<double>(std::max(realSeconds, 0.f));
    frameSeconds = std::clamp(realSeconds, 0.f, kMaxFrameSeconds);
    if (!isHeld) {
        RunGame();
        return;
    }
    RunStage(FrameStage::Background);
    RunStage(FrameStage::Input);
    RunStage(FrameStage::Pointers);
    RunStage(FrameStage::Present);
    RunStage(FrameStage::Commit);
}

void Application::SetInForeground(bool inForeground) {
    if (isInForeground == inForeground) return;
    // Set before the event is raised, so that listeners read the new value.
    isInForeground = inForeground;
    OnForegroundChanged.Raise(inForeground);
}

void Application::RunGame() {
    Clocks& clocks = State<Clocks>();
    ++clocks.frameCount;
    clocks.realDelta = frameSeconds;
    clocks.realNow += frameSeconds;
    clocks.delta = frameSeconds * clocks.scale;
    clocks.now += clocks.delta;

    Scenes().FinishRequests();
    RunStage(FrameStage::Background);

    clocks.fixedBacklog += clocks.delta;
    // With a fixed step of 0.02, a backlog of 0.05 runs two steps and leaves 0.01 for a later
    // frame. The floor of 0 absorbs a step taken a hair early.
    while (clocks.fixedBacklog + kStepTolerance >= clocks.fixedDelta) {
        clocks.fixedBacklog = std::max(clocks.fixedBacklog - clocks.fixedDelta, 0.);
        Lifecycle::RunStarts();
        clocks.isInFixedStep = true;
        Lifecycle::RunFixedUpdates();
        RunStage(FrameStage::Physics);
        clocks.isInFixedStep = false;
    }

    RunStage(FrameStage::Input);
    RunStage(FrameStage::Pointers);
    Lifecycle::RunStarts();
    Lifecycle::RunFrameUpdates();
    Lifecycle::RunStarts();
    Scheduler::RunDue();
    RunStage(FrameStage::Tweens);
    RunStage(FrameStage::Navigation);
    RunStage(FrameStage::Animation);
    Lifecycle::RunStarts();
    Lifecycle::RunLateUpdates();
    RunStage(FrameStage::Effects);
    Lifecycle::RunDestruction();
    RunStage(FrameStage::Present);
    Scheduler::RunEndOfFrame();
    RunStage(FrameStage::Commit);
}

void Application::RunStage(FrameStage stage) {
    // Objects made during the last stage start before this one. The first stage comes before the pending starts.
    if (!isHeld && stage != FrameStage::Background) Lifecycle::RunStarts();
    stages[size_t(stage)].Raise();
}

// The counter outlives each application, so a type keeps its slot number from one run to the next.
size_t Application::NewSlot() {
    static size_t next = 0;
    return next++;
}

// A state whose constructor asks for another is kept after that other, and so is freed before it.
void Application::Keep(size_t slot, std::shared_ptr<void> state) {
    if (slot >= slots.size()) slots.resize(slot + 1, nullptr);
    slots[slot] = state.get();
    states.emplace_back(slot, std::move(state));
}

}  // namespace platform
