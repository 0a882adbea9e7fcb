#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/scene/Ref.h"

namespace platform {

struct TaskState;

/// What a routine can `co_await`. Every wait lasts until a later frame, except the end-of-frame wait.
class Wait {
public:
    enum class Kind { NextFrame, GameSeconds, RealSeconds, EndOfFrame };

    explicit Wait(Kind kind = Kind::NextFrame, float seconds = 0.f) : kind(kind), seconds(seconds) {}

    Kind kind;
    float seconds;

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        Begin(*waiter.promise().task, waiter);
    }
    void await_resume() const noexcept {}

private:
    void Begin(TaskState& task, std::coroutine_handle<> waiter) const;
};

inline Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame);
}
inline Wait WaitSeconds(float seconds) {
    return Wait(Wait::Kind::GameSeconds, seconds);
}
inline Wait WaitRealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}
inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

/// A coroutine that is spread over frames. It does nothing until it is started, or awaited by another routine.
/// Take parameters by value and objects by `Ref`, and do not write one as a capturing lambda: it outlives its caller.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        TaskState* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const noexcept { return false; }
    Handle await_suspend(Handle caller) const noexcept {
        handle.promise().task = caller.promise().task;
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {
        if (handle.promise().failure) std::rethrow_exception(handle.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Ends once `condition` holds, which is tested now and then once a frame.
Routine WaitUntil(std::function<bool()> condition);

/// A started routine or timer. Dropping the handle does not stop it.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<TaskState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// Harmless when it has already ended. A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<TaskState> state;
};

/// Routines and timers that last as long as their owner, whether or not it is active.
namespace timers {

enum class Clock { Game, Real };

/// Runs `routine` at once up to its first wait.
Task Run(const Object& owner, Routine routine);
Task After(const Object& owner, float seconds, std::function<void()> call, Clock clock = Clock::Game);
/// Calls after `delay`, and then every `period` seconds.
Task Every(const Object& owner, float delay, float period, std::function<void()> call, Clock clock = Clock::Game);
/// Stops all that `Run`, `After` and `Every` started for this owner.
void CancelAll(const Object& owner);
/// Routines and timers started and not yet ended, of every owner.
size_t LiveCount();

}  // namespace timers

}  // namespace platform
