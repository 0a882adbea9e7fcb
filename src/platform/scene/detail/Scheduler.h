#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/scene/Routine.h"

namespace platform {

class Component;

/// A started routine or timer.
struct TaskState {
    Routine::Handle root;
    std::coroutine_handle<> resumePoint;  ///< The innermost routine that waits.
    const Object* owner = nullptr;
    Ref<const Object> ownerLife;
    Component* host = nullptr;   ///< Set for a routine that stops with its component.
    std::function<void()> call;  ///< Set for a timer.
    float period = 0.f;
    bool isTimer = false;
    bool isRepeating = false;
    timers::Clock clock = timers::Clock::Game;
    Wait::Kind waitKind = Wait::Kind::NextFrame;
    double wakeTime = 0.;
    int64_t beganFrame = 0;
    uint64_t stamp = 0;  ///< Orders the waits that began, for end-of-frame waits.
    bool isWaiting = false;
    bool isResuming = false;
    bool isStopping = false;
    bool hasEnded = false;
};

/// Resumes routines and calls timers once a frame, in the order of starting.
class Scheduler {
public:
    /// Makes the running application's list of tasks.
    static void Prepare();
    static Task Start(Routine routine, const Object& owner, Component* host);
    static Task StartTimer(const Object& owner, float delay, std::optional<float> period, std::function<void()> call,
                           timers::Clock clock);
    static void BeginWait(TaskState& task, std::coroutine_handle<> waiter, Wait::Kind kind, float seconds);
    static void Stop(TaskState& task);
    static void StopHostedBy(const Component& host);
    static void StopOwnedBy(const Object& owner);
    static void StopAll();

    /// Waits for a later frame and timers, after `Update`.
    static void RunDue();
    static void RunEndOfFrame();

private:
    static void Resume(TaskState& task);
    static void End(TaskState& task);
    static void RunTimer(TaskState& task);
};

}  // namespace platform
