/*
 * Runs coroutines and timers as `TaskState` records in one list. A routine runs until it awaits;
 * `BeginWait` records what it waits for, and `RunDue` or `RunEndOfFrame` resumes it. Each pass
 * walks the list by index and raises `passes`, so the code it calls may add or end tasks while
 * `Compact` leaves the positions alone. `End` is where a task gives up its callback or coroutine
 * frame.
 */
#include "platform/scene/detail/Scheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/scene/Application.h"
#include "platform/scene/Component.h"
#include "platform/scene/Log.h"
#include "platform/scene/detail/Clocks.h"

namespace platform {

namespace {

struct SchedulerState {
    std::vector<std::shared_ptr<TaskState>> tasks;  ///< In the order of starting.
    uint64_t lastStamp = 0;
    int passes = 0;  ///< Passes over `tasks` under way, which must not be compacted meanwhile.
};

SchedulerState& State() {
    return AppState<SchedulerState>();
}

double ClockNow(timers::Clock clock) {
    const Clocks& clocks = AppState<Clocks>();
    return clock == timers::Clock::Game ? clocks.now : clocks.realNow;
}

// `owner` keeps its address for comparison after the object is gone; only `ownerLife` tells
// whether it still exists.
bool IsOwnerGone(const TaskState& task) {
    return task.owner && !task.ownerLife;
}

void Compact(SchedulerState& state) {
    if (state.passes == 0) std::erase_if(state.tasks, [](const auto& task) { return task->hasEnded; });
}

}  // namespace

void Scheduler::Prepare() {
    State();
}

// Takes the coroutine frame over from `routine` and runs it up to its first wait before returning,
// so a short routine may have ended by then. An empty routine gives an empty `Task`.
Task Scheduler::Start(Routine routine, const Object& owner, Component* host) {
    if (!routine.handle) return {};
    auto task = std::make_shared<TaskState>();
    task->root = std::exchange(routine.handle, {});
    task->root.promise().task = task.get();
    task->resumePoint = task->root;
    task->owner = &owner;
    task->ownerLife = Ref<const Object>(&owner);
    task->host = host;
    if (host) ++host->hostedRoutines;
    State().tasks.push_back(task);
    Resume(*task);
    return Task(task);
}

Task Scheduler::StartTimer(const Object& owner, float delay, std::optional<float> period, std::function<void()> call,
                           timers::Clock clock) {
    auto task = std::make_shared<TaskState>();
    task->owner = &owner;
    task->ownerLife = Ref<const Object>(&owner);
    task->call = std::move(call);
    task->isTimer = true;
    task->isRepeating = period.has_value();
    task->period = period.value_or(0.f);
    task->clock = clock;
    task->wakeTime = ClockNow(clock) + double(delay);
    task->beganFrame = AppState<Clocks>().frameCount;
    State().tasks.push_back(task);
    return Task(task);
}

void Scheduler::BeginWait(TaskState& task, std::coroutine_handle<> waiter, Wait::Kind kind, float seconds) {
    const Clocks& clocks = AppState<Clocks>();
    // Kept apart from `root`, since the coroutine that awaits need not be the root one.
    task.resumePoint = waiter;
    task.isWaiting = true;
    task.waitKind = kind;
    task.beganFrame = clocks.frameCount;
    task.stamp = ++State().lastStamp;
    task.wakeTime = kind == Wait::Kind::GameSeconds   ? clocks.now + double(seconds)
                    : kind == Wait::Kind::RealSeconds ? clocks.realNow + double(seconds)
                                                      : 0.;
}

// A coroutine must not be destroyed while it executes, nor a callback during its own call. A task
// that stops itself is therefore only marked, and `Resume` or `RunTimer` ends it when control
// returns.
void Scheduler::Stop(TaskState& task) {
    if (task.hasEnded) return;
    if (task.isResuming) {
        task.isStopping = true;
    } else {
        End(task);
    }
}

void Scheduler::StopHostedBy(const Component& host) {
    auto& state = State();
    ++state.passes;
    for (size_t i = 0; i < state.tasks.size(); ++i) {
        const auto task = state.tasks[i];
        if (task->host == &host) Stop(*task);
    }
    --state.passes;
    Compact(state);
}

// Passes over routines that have a host; those end through `StopHostedBy`.
void Scheduler::StopOwnedBy(const Object& owner) {
    auto& state = State();
    ++state.passes;
    for (size_t i = 0; i < state.tasks.size(); ++i) {
        const auto task = state.tasks[i];
        if (task->owner == &owner && !task->host) Stop(*task);
    }
    --state.passes;
    Compact(state);
}

void Scheduler::StopAll() {
    auto& state = State();
    ++state.passes;
    for (size_t i = 0; i < state.tasks.size(); ++i) {
        const auto task = state.tasks[i];
        End(*task);
    }
    --state.passes;
    Compact(state);
}

void Scheduler::RunDue() {
    auto& state = State();
    const Clocks& clocks = AppState<Clocks>();
    ++state.passes;
    // Tasks started during the pass lie beyond `count` and wait for the next one.
    const size_t count = state.tasks.size();
    for (size_t i = 0; i < count; ++i) {
        const auto task = state.tasks[i];
        if (task->hasEnded) continue;
        if (IsOwnerGone(*task)) {
            End(*task);
            continue;
        }
        // A timer with a delay of 0 thus fires in the next frame at the earliest, not in the one
        // that started it.
        if (task->beganFrame >= clocks.frameCount) continue;
        if (task->isTimer) {
            if (ClockNow(task->clock) >= task->wakeTime) RunTimer(*task);
            continue;
        }
        if (!task->isWaiting) continue;
        switch (task->waitKind) {
            case Wait::Kind::NextFrame: Resume(*task); break;
            case Wait::Kind::GameSeconds:
                if (clocks.now >= task->wakeTime) Resume(*task);
                break;
            case Wait::Kind::RealSeconds:
                if (clocks.realNow >= task->wakeTime) Resume(*task);
                break;
            case Wait::Kind::EndOfFrame: break;
        }
    }
    --state.passes;
    Compact(state);
}

void Scheduler::RunEndOfFrame() {
    auto& state = State();
    ++state.passes;
    // A wait that begins during this pass gets a higher stamp and is left for the next one. The
    // frame number could not tell it from a wait that began earlier in the same frame.
    const uint64_t lastStamp = state.lastStamp;
    const size_t count = state.tasks.size();
    for (size_t i = 0; i < count; ++i) {
        const auto task = state.tasks[i];
        if (task->hasEnded || !task->isWaiting || task->waitKind != Wait::Kind::EndOfFrame) continue;
        if (task->stamp > lastStamp) continue;
        if (IsOwnerGone(*task)) {
            End(*task);
        } else {
            Resume(*task);
        }
    }
    --state.passes;
    Compact(state);
}

void Scheduler::Resume(TaskState& task) {
    task.isWaiting = false;
    task.isResuming = true;
    task.resumePoint.resume();
    task.isResuming = false;
    if (task.root.done()) {
        // Copied out before `End` destroys the promise that holds it.
        const std::exception_ptr failure = task.root.promise().failure;
        End(task);
        if (failure) {
            try {
                std::rethrow_exception(failure);
            } catch (...) {
                Log::ReportCurrentException();
            }
        }
    } else if (task.isStopping || !task.isWaiting) {
        // Also ends a coroutine that suspended without `BeginWait`, which no pass would ever
        // resume.
        End(task);
    }
}

void Scheduler::RunTimer(TaskState& task) {
    task.isResuming = true;
    Guarded(task.call);
    task.isResuming = false;
    if (task.isRepeating && !task.isStopping && !IsOwnerGone(task)) {
        // At most one call a frame; a period shorter than a frame is then once a frame.
        task.wakeTime += double(task.period);
    } else {
        End(task);
    }
}

void Scheduler::End(TaskState& task) {
    if (task.hasEnded) return;
    // Set first, because destroying the callback or the coroutine's locals can run code that leads
    // back here.
    task.hasEnded = true;
    // Without a live owner the host may be gone too, so its count is left alone.
    if (task.host && task.ownerLife) --task.host->hostedRoutines;
    task.call = nullptr;
    if (task.root) std::exchange(task.root, {}).destroy();
}

void Wait::Begin(TaskState& task, std::coroutine_handle<> waiter) const {
    Scheduler::BeginWait(task, waiter, kind, seconds);
}

// Tests the condition at once, so one that already holds costs no frame.
Routine WaitUntil(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

bool Task::IsRunning() const {
    const auto task = state.lock();
    return task && !task->hasEnded && !task->isStopping && !IsOwnerGone(*task);
}

void Task::Stop() {
    if (const auto task = state.lock()) Scheduler::Stop(*task);
}

namespace timers {

Task Run(const Object& owner, Routine routine) {
    return Scheduler::Start(std::move(routine), owner, nullptr);
}

Task After(const Object& owner, float seconds, std::function<void()> call, Clock clock) {
    return Scheduler::StartTimer(owner, seconds, std::nullopt, std::move(call), clock);
}

// A negative period becomes 0, which means a call in each frame once the delay is over.
Task Every(const Object& owner, float delay, float period, std::function<void()> call, Clock clock) {
    return Scheduler::StartTimer(owner, delay, std::max(period, 0.f), std::move(call), clock);
}

void CancelAll(const Object& owner) {
    Scheduler::StopOwnedBy(owner);
}

// Ended tasks stay listed until the next `Compact`, so the size of the list could be too high.
size_t LiveCount() {
    const std::vector<std::shared_ptr<TaskState>>& tasks = State().tasks;
    return size_t(std::count_if(tasks.begin(), tasks.end(), [](const auto& task) { return !task->hasEnded; }));
}

}  // namespace timers

}  // namespace platform
