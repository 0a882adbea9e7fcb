#pragma once

#include <functional>
#include <memory>

#include "platform/scene/Ref.h"

namespace platform {

/// Work that would stall a frame, such as decoding a picture, done on a worker thread.
class Background {
public:
    /// Runs `work` on a worker thread, then `done` with its result on the main thread at `FrameStage::Background`.
    /// `done` is dropped uncalled once `owner` is destroyed. An exception thrown by `work` is passed to `done`.
    template <class Result>
    static void Run(const Object& owner, std::function<Result()> work,
                    std::function<void(Result& result, std::exception_ptr failure)> done) {
        Post(owner, [work = std::move(work), done = std::move(done)]() mutable -> std::function<void()> {
            auto result = std::make_shared<Result>();
            std::exception_ptr failure;
            try {
                *result = work();
            } catch (...) {
                failure = std::current_exception();
            }
            return [result, failure, done = std::move(done)] { done(*result, failure); };
        });
    }

    /// Calls `call` on the main thread at the next `FrameStage::Background`, unless `owner` has been destroyed by then:
    /// for answers that must not come before the asking call returns.
    static void NextFrame(const Object& owner, std::function<void()> call);

    /// Work handed out and not yet answered or dropped.
    static size_t PendingCount();

private:
    /// `job` runs on a worker and answers what then runs on the main thread.
    static void Post(const Object& owner, std::function<std::function<void()>()> job);
};

}  // namespace platform
